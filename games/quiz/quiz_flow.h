// The flow the quiz games share: counting an answered question, the ways out of a game and the
// spoken question.
#pragma once
#include <functional>
#include <string>

#include "engine/core/routine.h"

class Root;

namespace quiz {

class QuizScreen;

enum class Next { Praise, EndPanel };

// Raises `tingkat` for the question just finished and says what follows: the praise and the next
// question, or the end panel after the last one.
Next CountFinishedQuestion(Root& root);

// The back button: the click, a fresh play state, the game selection and its music.
void LeaveToGameSelection(Root& root, const QuizScreen& screen);
// The end panel's menu button: the same, with the play state reset before the click.
void EndToGameSelection(Root& root, const QuizScreen& screen);
// The end panel's continue button: a new question order, a fresh play state, the game anew.
void StartNewGame(Root& root, const QuizScreen& screen, const std::string& scene);

// The spoken question. The long form (the game's prompt, a pause, the letter) is played while
// `terpasang` is 0; afterwards only the letter.
struct QuestionSound {
    std::string prompt;         // the game's spoken instruction
    float promptSeconds = 2;    // from the prompt to the letter
    bool marksHeard = false;    // the long form, played to its end, sets `terpasang`
};

// The sequence behind a question's speaker button; `busy` is the controller's flag, true while it
// plays (a second start does nothing). Start it on the controller that owns `busy`, so both end
// together. `letter` is asked each time a letter is spoken.
engine::Routine PlayQuestionSound(bool& busy, QuestionSound sound, std::function<std::string()> letter);

}  // namespace quiz
