// Tests of the parental gate: only the right two-digit sum lets its action run, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/parental_gate.h"
#include "menus_fixture.h"

using namespace engine;

namespace {

// Puts a gate with a question and an answer text into a scene of its own and checks when the
// action handed to Ask runs. The constructor switches the gate's object off, so a test that finds
// it shown knows Ask did it. Ask passes an action that counts up opened, Type feeds digits to the
// gate, and Right and Wrong derive answers from the expected() of the current question. They must
// therefore be read after Ask.
struct Gate : MenusFixture, ::testing::Test {
    Gate() {
        Scene("Menu", [] {
            auto& go = GameObject::Create("ParentalGate");
            auto& gate = go.AddComponent<ParentalGate>();
            gate.question = GameObject::Create("Question", &go.transform()).AddComponent<Text>();
            gate.answer = GameObject::Create("Answer", &go.transform()).AddComponent<Text>();
        });
        engine.Boot("Menu");
        platform.Frames(1);
        gate = FindObjectOfType<ParentalGate>();
        gate->gameObject().SetActive(false);
    }
    void Ask() {
        gate->Ask([this] { ++opened; });
    }
    void Type(const std::string& digits) {
        // Subtracting '0' turns a character into its value, so "12" becomes Digit(1) and then
        // Digit(2).
        for (char c : digits) gate->Digit(c - '0');
    }
    std::string Right() const { return std::to_string(gate->expected()); }
    // One above the sum, except that 18 gives 17, so the wrong answer keeps two digits and stays
    // within 10 to 18.
    std::string Wrong() const { return std::to_string(gate->expected() == 18 ? 17 : gate->expected() + 1); }
    bool Shown() const { return gate->gameObject().activeSelf(); }

    ParentalGate* gate = nullptr;
    int opened = 0;
};

TEST_F(Gate, AsksASumOfTwoDigitsInWordsAndOpensOnlyOnTheRightAnswer) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Both generators get the same seed, so a round repeats exactly whichever of them a draw
        // comes from.
        engine.random().Seed(seed);
        Random::InitState(seed);
        Ask();
        ASSERT_TRUE(Shown());
        EXPECT_GE(gate->expected(), 10);
        EXPECT_LE(gate->expected(), 18);
        EXPECT_EQ(gate->question->text.find_first_of("0123456789"), std::string::npos) << gate->question->text;
        EXPECT_EQ(gate->answer->text, "_ _");
        gate->Close();
    }
    Ask();
    // With a sum of 12 this types "1" and expects "1 _"; the "2" typed below completes the answer.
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
             // Read before the wrong answer goes in, so the case does not depend on what
             // expected() gives afterwards.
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

}  // namespace
