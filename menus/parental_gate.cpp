// ParentalGate: the question, the keypad's digits and the one action a right answer allows.
#include "menus/parental_gate.h"

#include <array>

#include "core/root.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {

// Asks for a sum in words and runs one stored action if the typed answer is right. Ask stores the
// sum and the action, Digit collects two digits and judges them, and Close clears everything and
// hides the box. A stored action is what marks a question as open.
constexpr std::array<const char*, 10> kIndonesian = {"nol",  "satu", "dua",   "tiga",    "empat",
                                                     "lima", "enam", "tujuh", "delapan", "sembilan"};
constexpr std::array<const char*, 10> kEnglish = {"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
// The answer always has two digits: a is 3..9 and b is at least 10 - a.
constexpr int kDigits = 2;

}  // namespace

void ParentalGate::Ask(std::function<void()> onPassed) {
    const int a = engine::Random::Range(3, 10);
    // The upper bound is exclusive: a = 3 gives b from 7 to 9 and sums 10 to 12, and a = 9 gives b
    // from 1 to 9 and sums 10 to 18.
    const int b = engine::Random::Range(10 - a, 10);
    expected_ = a + b;
    onPassed_ = std::move(onPassed);
    typed_.clear();
    const Root* root = Root::instance();
    const bool english = root && root->noBahasa == Root::kEnglish;
    const auto& words = english ? kEnglish : kIndonesian;
    if (question)
        question->text = english ? std::string("For grown-ups:\nwhat is ") + words[a] + " plus " + words[b] + "?"
                                 : std::string("Untuk orang tua:\nberapa ") + words[a] + " tambah " + words[b] + "?";
    ShowTyped();
    gameObject().SetActive(true);
}

void ParentalGate::Digit(int digit) {
    if (!onPassed_ || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
    if (static_cast<int>(typed_.size()) < kDigits) return;
    // Taken out before Close, which empties onPassed_, and run after it, so the action may ask a
    // new question without having it wiped. A wrong answer closes the gate too.
    auto passed = std::move(onPassed_);
    const bool right = std::stoi(typed_) == expected_;
    Close();
    if (right) passed();
}

void ParentalGate::Close() {
    onPassed_ = nullptr;
    expected_ = -1;
    typed_.clear();
    ShowTyped();
    gameObject().SetActive(false);
}

void ParentalGate::ShowTyped() {
    if (!answer) return;
    std::string shown;
    // Nothing typed shows "_ _"; after a 1 it shows "1 _".
    for (int i = 0; i < kDigits; ++i) {
        if (i > 0) shown += ' ';
        shown += i < static_cast<int>(typed_.size()) ? typed_[static_cast<std::size_t>(i)] : '_';
    }
    answer->text = shown;
}
