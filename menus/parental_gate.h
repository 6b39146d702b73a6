// ParentalGate: a sum written in words that a grown-up answers before the app leads to the web.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A question a young child cannot answer: two numbers up to 50 in words to add, the answer (10 to
// 99, both digits varying) typed on a keypad whose keys change places with every question. Only
// the right answer runs the action it was asked for, once. A wrong answer shows a new question
// after a short pause, during which the keys do nothing; the close button drops the action.
class ParentalGate : public engine::Behaviour {
public:
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> answer;
    // The key of each digit (`GateDigit0`..`GateDigit9`), shuffled over their places for each question.
    std::array<engine::Ref<engine::GameObject>, 10> keys;

    // Seconds between a wrong answer and the new question.
    static constexpr float kWrongPause = 1.5f;

    // Shows the gate with a fresh question in the voice language; `onPassed` runs on the right answer.
    void Ask(std::function<void()> onPassed);
    void Digit(int digit);
    void Close();

    int expected() const { return expected_; }
    const std::string& typed() const { return typed_; }
    // True from a wrong answer until its new question shows.
    bool pausing() const { return pausing_; }

    // A number from 1 to 99 in words, Indonesian or English.
    static std::string Words(int number, bool english);

private:
    void NewQuestion();
    void ShuffleKeys();
    engine::Routine NewQuestionAfterPause();
    void ShowTyped();
    std::function<void()> onPassed_;
    int expected_ = -1;
    std::string typed_;
    bool pausing_ = false;
    engine::Coroutine pause_;
    // Where the keys stood as the scene laid them out, taken the first time they are shuffled.
    std::array<engine::Vector2, 10> places_{};
    bool placesTaken_ = false;
};
