// ParentalGate: the question, the keypad's digits and the one action a right answer allows.
#include "menus/parental_gate.h"

#include <algorithm>

#include "core/root.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

namespace {

// Asks a grown-up to add two numbers written in words and runs a stored action once the sum is
// typed correctly. Ask stores the action and shows a question; Digit collects keys until two are
// typed, then either closes the gate and runs the action, or starts a pause that ends in a new
// question. The presence of onPassed_ marks the gate as waiting for an answer, and pausing_ blocks
// the keys. Close drops the action and any running pause, so a later press does nothing until the
// next Ask.
constexpr std::array<const char*, 10> kIndonesianUnits = {"nol",  "satu", "dua",   "tiga",    "empat",
                                                          "lima", "enam", "tujuh", "delapan", "sembilan"};
constexpr std::array<const char*, 20> kEnglishUnder20 = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit, so 40 reads entry 4. The first two entries are not read, because
// Words takes numbers under 20 from the table above.
constexpr std::array<const char*, 10> kEnglishTens = {"",      "",      "twenty",  "thirty", "forty",
                                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
// Must match the length of the answers, which run from 10 to 99: Digit compares as soon as this
// many keys are typed.
constexpr int kDigits = 2;
// Each addend is at most this; the answer is drawn first, evenly over 10..99, so that neither of
// its digits can be guessed better than another.
constexpr int kLargestAddend = 50;
constexpr int kSmallestAnswer = 10, kLargestAnswer = 99;

}  // namespace

// Builds 47 as "forty-seven" or "empat puluh tujuh", and leaves out the units for a round number
// such as 40. Numbers outside 0 to 99 come back as figures, which also keeps the table indexes in
// range.
std::string ParentalGate::Words(int number, bool english) {
    if (number < 0 || number > 99) return std::to_string(number);
    const int tens = number / 10, units = number % 10;
    if (english) {
        if (number < 20) return kEnglishUnder20[static_cast<std::size_t>(number)];
        return std::string(kEnglishTens[static_cast<std::size_t>(tens)]) +
               (units ? std::string("-") + kEnglishUnder20[static_cast<std::size_t>(units)] : "");
    }
    if (number < 10) return kIndonesianUnits[static_cast<std::size_t>(number)];
    // Ten and eleven have words of their own and must be caught before the "belas" rule, which
    // would make 11 "satu belas".
    if (number == 10) return "sepuluh";
    if (number == 11) return "sebelas";
    if (number < 20) return std::string(kIndonesianUnits[static_cast<std::size_t>(units)]) + " belas";
    return std::string(kIndonesianUnits[static_cast<std::size_t>(tens)]) + " puluh" +
           (units ? std::string(" ") + kIndonesianUnits[static_cast<std::size_t>(units)] : "");
}

void ParentalGate::Ask(std::function<void()> onPassed) {
    onPassed_ = std::move(onPassed);
    gameObject().SetActive(true);
    // A pause left from an earlier wrong answer would otherwise end later and replace the question
    // just asked. This test must precede NewQuestion, which clears pausing_.
    if (pausing_) StopCoroutine(pause_);
    NewQuestion();
}

void ParentalGate::NewQuestion() {
    pausing_ = false;
    expected_ = engine::Random::Range(kSmallestAnswer, kLargestAnswer + 1);
    // The bounds keep both addends within 1 to 50. For 73, a runs from 23 to 50 and b from 50 down
    // to 23; for 10, a runs from 1 to 9. The added 1 is there because Range leaves out its upper
    // end.
    const int a = engine::Random::Range(std::max(1, expected_ - kLargestAddend),
                                        std::min(kLargestAddend, expected_ - 1) + 1);
    const int b = expected_ - a;
    typed_.clear();
    const Root* root = Root::instance();
    const bool english = root && root->noBahasa == Root::kEnglish;
    if (question)
        question->text = english ? "For grown-ups:\nwhat is " + Words(a, true) + " plus " + Words(b, true) + "?"
                                 : "Untuk orang tua:\nberapa " + Words(a, false) + " tambah " + Words(b, false) + "?";
    ShuffleKeys();
    ShowTyped();
}

// A key pressed from memory of the last layout lands on another digit.
void ParentalGate::ShuffleKeys() {
    // All ten keys are checked before one is moved, so a keypad is shuffled whole or not at all.
    std::array<engine::RectTransform*, 10> rects{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        rects[i] = keys[i] ? keys[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!rects[i]) return;  // a keypad of the scene's own making: left as it is
    }
    if (!placesTaken_) {
        for (std::size_t i = 0; i < keys.size(); ++i) places_[i] = rects[i]->anchoredPosition;
        placesTaken_ = true;
    }
    std::array<std::size_t, 10> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Swaps each entry, from the last down, with one at or before it. Allowing i itself lets a key
    // keep its place, which an even shuffle needs.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i) + 1))]);
    // Only positions move; a key keeps its digit. If order[3] is 7, key 3 goes where key 7 first
    // stood.
    for (std::size_t i = 0; i < keys.size(); ++i) rects[i]->anchoredPosition = places_[order[i]];
}

void ParentalGate::Digit(int digit) {
    if (!onPassed_ || pausing_ || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
    if (static_cast<int>(typed_.size()) < kDigits) return;
    // The conversion cannot fail: typed_ holds only the characters 0 to 9, and just two of them.
    if (std::stoi(typed_) == expected_) {
        // Moved out first because Close empties onPassed_. Running it after Close means the action
        // may call Ask again without its new question being closed.
        auto passed = std::move(onPassed_);
        Close();
        passed();
        return;
    }
    // Guessing costs time: the wrong answer stays shown for a moment, then a new question comes.
    pausing_ = true;
    pause_ = StartCoroutine(NewQuestionAfterPause());
}

engine::Routine ParentalGate::NewQuestionAfterPause() {
    co_await engine::WaitForSeconds{kWrongPause};
    // Checked after the wait, so an action dropped meanwhile brings no new question.
    if (onPassed_) NewQuestion();
}

void ParentalGate::Close() {
    if (pausing_) StopCoroutine(pause_);
    onPassed_ = nullptr;
    // No typed answer can equal -1, so a closed gate holds no answer that matches.
    expected_ = -1;
    pausing_ = false;
    typed_.clear();
    ShowTyped();
    gameObject().SetActive(false);
}

// Shows one place for each expected digit: "_ _" at first, "7 _" after a 7.
void ParentalGate::ShowTyped() {
    if (!answer) return;
    std::string shown;
    for (int i = 0; i < kDigits; ++i) {
        if (i > 0) shown += ' ';
        shown += i < static_cast<int>(typed_.size()) ? typed_[static_cast<std::size_t>(i)] : '_';
    }
    answer->text = shown;
}
