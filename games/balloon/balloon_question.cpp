// What one balloon question value asks.
#include "games/balloon/balloon_question.h"

namespace balloon {

namespace {
// Maps a question value to its letter, picture name and first picture, and a picture name back to
// its letter. Both directions share this prefix, so they stay in step.
const std::string kPrefix = "Balon_";
}

BalloonQuestion QuestionFor(int value) {
    // Only the letter wraps, not the picture index: 28 gives "B" but firstPicture 27.
    std::string letter(1, static_cast<char>('A' + (value - 1) % 26));
    return {letter, BalloonPictureName(letter), value - 1};
}

std::string BalloonPictureName(const std::string& letter) { return kPrefix + letter; }

std::string LetterOfBalloonPicture(const std::string& pictureName) {
    if (pictureName.size() <= kPrefix.size() || pictureName.compare(0, kPrefix.size(), kPrefix) != 0) return {};
    return pictureName.substr(kPrefix.size());
}

}  // namespace balloon
