// Tests of the parental gate: only the right two-digit sum lets its action run, once, and guessing
// does no better than chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

#include "menus/parental_gate.h"
#include "menus_fixture.h"

using namespace engine;

namespace {

// Tests the gate by reading its expected answer and typing digits straight into it. Gate builds a
// question, an answer line and ten keys, hides the whole, and counts in opened how often the
// action passed to Ask has run. Ask starts a question and Type feeds Digit, so most checks come
// down to that count. Random numbers are seeded where a result depends on the draw, which keeps
// those tests repeatable. The last test plays thousands of questions and limits how often blind
// presses get through.
struct Gate : MenusFixture, ::testing::Test {
    Gate() {
        Scene("Menu", [] {
            auto& go = GameObject::Create("ParentalGate");
            auto& gate = go.AddComponent<ParentalGate>();
            gate.question = GameObject::Create("Question", &go.transform()).AddComponent<Text>();
            gate.answer = GameObject::Create("Answer", &go.transform()).AddComponent<Text>();
            for (int digit = 0; digit <= 9; ++digit) {
                auto& key = GameObject::Create("GateDigit" + std::to_string(digit), &go.transform());
                // Ten different places, 0 to 900, so the list of x values tells which digit stands
                // where and a shuffle is visible.
                key.AddComponent<RectTransform>().anchoredPosition = {digit * 100.0f, 0};
                gate.keys[static_cast<std::size_t>(digit)] = key;
            }
        });
        engine.Boot("Menu");
        platform.Frames(1);
        // No test loads another scene, so the kept pointer stays valid. Hiding the gate afterwards
        // makes Ask responsible for showing it.
        gate = FindObjectOfType<ParentalGate>();
        gate->gameObject().SetActive(false);
    }
    void Ask() {
        gate->Ask([this] { ++opened; });
    }
    void Type(const std::string& digits) {
        for (char c : digits) gate->Digit(c - '0');
    }
    std::string Right() const { return std::to_string(gate->expected()); }
    // The next number up, 42 to 43, except that 99 becomes 98: 100 would have three digits and the
    // gate takes two.
    std::string Wrong() const { return std::to_string(gate->expected() == 99 ? 98 : gate->expected() + 1); }
    bool Shown() const { return gate->gameObject().activeSelf(); }
    // Where each digit's key stands.
    std::vector<float> Layout() const {
        std::vector<float> xs;
        for (auto& key : gate->keys) xs.push_back(key->GetComponent<RectTransform>()->anchoredPosition.x);
        return xs;
    }

    ParentalGate* gate = nullptr;
    int opened = 0;
};

TEST_F(Gate, AsksASumOfTwoDigitsInWordsAndOpensOnlyOnTheRightAnswer) {
    std::set<int> tens, units;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine.random().Seed(seed);
        Random::InitState(seed);
        Ask();
        ASSERT_TRUE(Shown());
        EXPECT_GE(gate->expected(), 10);
        EXPECT_LE(gate->expected(), 99);
        // An answer of 47 adds 4 to tens and 7 to units. With answers from 10 to 99 the full sets
        // hold 9 and 10 values, as 0 cannot be a first digit.
        tens.insert(gate->expected() / 10);
        units.insert(gate->expected() % 10);
        EXPECT_EQ(gate->question->text.find_first_of("0123456789"), std::string::npos) << gate->question->text;
        EXPECT_EQ(gate->answer->text, "_ _");
        gate->Close();
    }
    EXPECT_EQ(tens.size(), 9u) << "every first digit comes up";
    EXPECT_EQ(units.size(), 10u) << "every second digit comes up";
    Ask();
    Type(Right().substr(0, 1));
    EXPECT_EQ(gate->answer->text, Right().substr(0, 1) + " _");
    EXPECT_EQ(opened, 0) << "one digit is not an answer";
    Type(Right().substr(1));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(Gate, AWrongAnswerClosingAndWaitingNeverOpen) {
    struct Case {
        const char* what;
        std::function<void(Gate&)> act;
    } cases[] = {
        {"a wrong answer", [](Gate& g) { g.Type(g.Wrong()); }},
        {"a wrong answer, then the right one without a new question",
         [](Gate& g) {
             // Saved first, since the wrong answer leads to a new question with a sum of its own.
             const std::string right = g.Right();
             g.Type(g.Wrong());
             g.Type(right);
         }},
        {"closed before answering, then the right answer",
         [](Gate& g) {
             const std::string right = g.Right();
             g.gate->Close();
             g.Type(right);
         }},
        {"left alone for a minute", [](Gate& g) { g.platform.Seconds(60); }},
        {"digits that are not digits", [](Gate& g) {
             // The values just outside 0 to 9. There are two of them because two accepted presses
             // would make a complete answer.
             g.gate->Digit(-1);
             g.gate->Digit(10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened = 0;
        Ask();
        c.act(*this);
        EXPECT_EQ(opened, 0);
        gate->Close();
    }
    // Digits with no question asked do nothing either.
    Type("12");
    EXPECT_EQ(opened, 0);
}

TEST_F(Gate, ARightAnswerRunsTheActionOnceAndANewQuestionReplacesTheOld) {
    int first = 0;
    gate->Ask([&] { ++first; });
    Ask();  // the second question drops the first action
    Type(Right());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(opened, 1);
    Type(Right());
    EXPECT_EQ(opened, 1) << "the gate closed with the answer";
}

// The numbers cover the ways a name is formed: own words for 10 and 11, the teens pattern for 17,
// tens with units for 49, and plain tens for 20 and 50, where no word for zero may follow.
TEST(GateWords, NumbersUpTo99ReadInBothLanguages) {
    struct Case {
        int number;
        const char* indonesian;
        const char* english;
    } cases[] = {{1, "satu", "one"},
                 {10, "sepuluh", "ten"},
                 {11, "sebelas", "eleven"},
                 {17, "tujuh belas", "seventeen"},
                 {20, "dua puluh", "twenty"},
                 {49, "empat puluh sembilan", "forty-nine"},
                 {50, "lima puluh", "fifty"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParentalGate::Words(c.number, false), c.indonesian);
        EXPECT_EQ(ParentalGate::Words(c.number, true), c.english);
    }
}

// A wrong answer holds the keys for a moment, then asks anew with the keys in other places.
TEST_F(Gate, AWrongAnswerPausesThenAsksANewQuestionOnAShuffledKeypad) {
    // A fixed seed, because an unseeded shuffle could by chance put the keys back where they were.
    engine.random().Seed(3);
    Random::InitState(3);
    Ask();
    const int first = gate->expected();
    const std::vector<float> layout = Layout();
    Type(Wrong());
    EXPECT_TRUE(gate->pausing());
    Type(std::to_string(first));
    EXPECT_EQ(opened, 0) << "keys do nothing during the pause";
    platform.Seconds(ParentalGate::kWrongPause + 0.2f);
    EXPECT_FALSE(gate->pausing());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(gate->answer->text, "_ _");
    EXPECT_NE(Layout(), layout) << "the keys changed places";
    std::vector<float> sorted = Layout(), before = layout;
    std::sort(sorted.begin(), sorted.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(sorted, before) << "the same places, shuffled";
    Type(Right());
    EXPECT_EQ(opened, 1) << "the new question's answer opens";
}

// 10,000 questions each way, seeded: a child pressing any of the gate's buttons (ten keys and the
// close button) passes less than once in a hundred; always pressing the same first digit does no
// better than guessing among the 90 possible answers, whichever digit it is.
TEST_F(Gate, GuessingPassesLessThanOnceInAHundredQuestions) {
    engine.random().Seed(11);
    Random::InitState(11);
    // The guesser has its own generator with a fixed seed, so its presses do not use up the gate's
    // draws.
    std::mt19937 child(5);
    constexpr int kTries = 10000;
    auto press = [&](int button) {
        if (button == 10) gate->Close();
        else gate->Digit(button);
    };
    // A frame now and then, as the app runs them: the pauses' routines end there.
    auto tick = [&](int i) {
        if (i % 100 == 0) platform.Frames(1);
    };
    opened = 0;
    for (int i = 0; i < kTries; ++i) {
        tick(i);
        Ask();
        // Both presses must hit, each with a chance of 1 in 11, so about 1 in 121 questions opens:
        // some 83 in 10,000, under the limit of 100.
        press(static_cast<int>(child() % 11));
        press(static_cast<int>(child() % 11));
    }
    EXPECT_LT(opened, kTries / 100) << "random presses";
    // Starts at 1 because no answer begins with 0. Trying each digit shows a lopsided draw: a
    // first digit that came up in one question out of 6 would pass about 167 times, over the limit
    // of 150.
    for (int digit = 1; digit <= 9; ++digit) {
        opened = 0;
        for (int i = 0; i < kTries; ++i) {
            tick(i);
            Ask();
            gate->Digit(digit);
            gate->Digit(static_cast<int>(child() % 10));
        }
        // One in 90 is 111 in 10,000; the old gate's fixed "1" passed about 1,000 times.
        EXPECT_LT(opened, 150) << "always " << digit << " first";
    }
}

}  // namespace
