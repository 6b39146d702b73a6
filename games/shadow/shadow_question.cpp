// The shadow game's question table.
#include "games/shadow/shadow_question.h"

namespace shadow {

std::string LetterOf(int entry) { return std::string(1, static_cast<char>('A' + entry % 26)); }

ShadowQuestion QuestionFor(int value) {
    ShadowQuestion q;
    q.letter = LetterOf(value);
    q.correctPicture = value;
    // Values 1 to 5 start one entry back (1 has no entry two back), so their answer is second, not third.
    const int first = value <= 5 ? value - 1 : value - 2;
    for (int j = 0; j < kAnswers; ++j) q.window[j] = first + j;
    q.correctSlot = value - first;
    return q;
}

}  // namespace shadow
