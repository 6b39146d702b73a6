// ParentalGate: a sum written in words that a grown-up answers before the app leads to the web.
#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A question a young child cannot answer: two numbers in words to add, the two-digit answer typed
// on a keypad. Only the right answer runs the action it was asked for, once; a wrong answer, the
// close button or a new question drop it. Nothing else ever runs it.
class ParentalGate : public engine::Behaviour {
public:
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> answer;

    // Shows the gate with a fresh question in the voice language; `onPassed` runs on the right answer.
    void Ask(std::function<void()> onPassed);
    void Digit(int digit);
    void Close();

    int expected() const { return expected_; }
    const std::string& typed() const { return typed_; }

private:
    void ShowTyped();
    std::function<void()> onPassed_;
    int expected_ = -1;
    std::string typed_;
};
