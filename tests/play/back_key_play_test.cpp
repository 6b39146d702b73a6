// One press of the back key on the real screens: the newest open box, dialog or page closes first,
// one step a press; only with nothing open does the screen itself go back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "matching/confirm_dialog2.h"
#include "matching/game_manager2.h"
#include "menu_play_fixture.h"
#include "menus/menu_controller.h"
#include "menus/parental_gate.h"
#include "tracing/dialog.h"

using namespace engine;

namespace {

// The back key has no object to tap, so this marker stands for it in the step lists that Do()
// walks through.
constexpr char kBack[] = "<back>";  // in a list of taps: one press of the back key

// Joins the menu helpers to a gtest fixture, so a TEST_F body calls Tap, Shown and WaitFor
// directly and each test starts with its own platform and engine.
struct BackKeyPlay : MenuPlay, ::testing::Test {
    // Taps the objects in order (kBack presses the back key); false at the first one missing.
    bool Do(const std::vector<const char*>& steps) {
        // Two frames run after each step, so the next tap meets the screen as the last step left
        // it. A missing object ends the walk at once, and the callers' ASSERT_TRUE then stops the
        // test before it checks a state that was never reached.
        for (const char* step : steps) {
            // The std::string makes this a comparison of the text; two const char* would compare
            // addresses.
            if (std::string(step) == kBack)
                platform.Key(KeyCode::Escape);
            else if (!Tap(step))
                return false;
            platform.Frames(2);
        }
        return true;
    }
    // This name hides MenuPlay::Open inside the fixture, which is why the tests open scenes with
    // the qualified MenuPlay::Open. A null dialog counts as closed.
    static bool Open(Dialog* d) { return d && d->visible; }
};

struct MenuCase {
    const char* what;  // what is open before the press
    bool consentGiven;
    std::vector<const char*> steps;  // how it was opened
    // Each case names ExitBox in one of the two lists, so a press that closes something and also
    // asks the exit question fails.
    std::vector<const char*> shown, hidden;  // after one more press
};

TEST_F(BackKeyPlay, OnTheMenuOnePressClosesTheNewestOpenThing) {
    // Read a row as opening steps, then one press. For the gate over the privacy page, PrivacyBtn
    // and PrivacyWebBtn are tapped; the press must hide ParentalGate and leave PrivacyPage up. A
    // second kBack is not needed in the steps, as the loop makes the tested press itself.
    const std::vector<MenuCase> cases = {
        {"nothing", true, {}, {"MenuBox", "ExitBox"}, {}},
        {"the options", true, {"OptionsPress"}, {"MenuBox"}, {"OptionsBox", "ExitBox"}},
        {"the exit question", true, {kBack}, {"MenuBox"}, {"ExitBox"}},
        {"the privacy page", true, {"PrivacyBtn"}, {"MenuBox"}, {"PrivacyPage", "ExitBox"}},
        {"the gate over the privacy page", true, {"PrivacyBtn", "PrivacyWebBtn"}, {"PrivacyPage"},
         {"ParentalGate", "ExitBox"}},
        {"the consent box", false, {}, {"ExitBox"}, {"GDPR"}},
        {"the exit question asked over the consent box", false, {kBack}, {"GDPR"}, {"ExitBox"}},
        {"the link question over the consent box", false, {"LinkBtn"}, {"GDPR"}, {"OpenLink", "ExitBox"}},
        {"the privacy page over the consent box", false, {"LinkBtn", "yesLinkBtn"}, {"GDPR"},
         {"PrivacyPage", "ExitBox"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one engine, so a consent or setting stored by the case before must not
        // reach the next one.
        engine.prefs().DeleteAll();
        MenuPlay::Open("Menu", c.consentGiven);
        The<MenuController>().privacyUrl = "https://example.org/privacy";
        ASSERT_TRUE(Do(c.steps));
        platform.Key(KeyCode::Escape);
        platform.Frames(2);
        for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << name << " is shown";
        for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << name << " is hidden";
        // Asking or closing is as far as one press may go: no quit is requested and the scene
        // stays the same.
        EXPECT_FALSE(Application::quitRequested());
        EXPECT_EQ(active(), "Menu");
    }
}

TEST_F(BackKeyPlay, TheConsentBoxComesBackWhenTheChildStays) {
    MenuPlay::Open("Menu", false);
    EXPECT_FALSE(IsPlaying("voice/menu.wav")) << "no greeting over the consent box";
    platform.Key(KeyCode::Escape);
    ASSERT_TRUE(Shown("ExitBox"));
    EXPECT_FALSE(Shown("GDPR")) << "the question stands alone";
    ASSERT_TRUE(Tap("ExitNo"));
    EXPECT_TRUE(Shown("GDPR"));
    EXPECT_FALSE(Shown("ExitBox"));
    ASSERT_TRUE(Tap("AgreeBtn"));
    ASSERT_TRUE(WaitFor("Menu", 3, 2));
    EXPECT_TRUE(IsPlaying("voice/menu.wav")) << "agreed: the child is greeted";
}

TEST_F(BackKeyPlay, TheGateAndThePrivacyPageAreNeverBothUp) {
    MenuPlay::Open("Menu");
    auto& menu = The<MenuController>();
    menu.privacyUrl = "https://example.org/privacy";
    std::vector<std::string> opened;
    // The hook records the address in place of opening it, so the test can count how often the web
    // page was asked for.
    engine.appHooks().openURL = [&opened](const std::string& url) { opened.push_back(url); };
    int both = 0;
    // Looks at both boxes on each of ten frames after the action, so even a single frame with the
    // two up together is added to the count.
    const auto step = [&](const std::function<void()>& act) {
        act();
        for (int i = 0; i < 10; ++i) {
            platform.Frames(1);
            both += Shown("PrivacyPage") && Shown("ParentalGate");
        }
    };
    // Presses one key per digit: 42 becomes GateDigit4 and then GateDigit2.
    const auto typeAnswer = [&](int value) {
        for (char c : std::to_string(value)) ASSERT_TRUE(Tap("GateDigit" + std::string(1, c)));
    };
    ASSERT_TRUE(Tap("PrivacyBtn"));
    // A wrong answer keeps the gate up with a new question, and the page stays aside.
    step([&] { ASSERT_TRUE(Tap("PrivacyWebBtn")); });
    // The wrong answer is the right one plus one, except that 99 gives 98: 100 would have three
    // digits instead of two.
    step([&] { typeAnswer(menu.Gate->expected() == 99 ? 98 : menu.Gate->expected() + 1); });
    platform.Seconds(2);
    EXPECT_TRUE(Shown("ParentalGate"));
    EXPECT_FALSE(Shown("PrivacyPage"));
    step([&] { ASSERT_TRUE(Tap("GateCloseBtn")); });
    EXPECT_TRUE(Shown("PrivacyPage"));
    // Each way the gate closes brings the page back: its close button, the back key, and the right
    // answer (after the web page opened).
    const std::vector<std::function<void()>> closes = {
        [&] { ASSERT_TRUE(Tap("GateCloseBtn")); },
        [&] { platform.Key(KeyCode::Escape); },
        [&] { typeAnswer(menu.Gate->expected()); },
    };
    // Each round opens the gate afresh, because the round before ended with it closed.
    for (const auto& close : closes) {
        step([&] { ASSERT_TRUE(Tap("PrivacyWebBtn")); });
        EXPECT_TRUE(Shown("ParentalGate"));
        EXPECT_FALSE(Shown("PrivacyPage"));
        step(close);
        EXPECT_FALSE(Shown("ParentalGate"));
        EXPECT_TRUE(Shown("PrivacyPage"));
    }
    EXPECT_EQ(both, 0);
    // Only the round that types the right answer opens the web page; the wrong answer, the close
    // button and the back key open nothing.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BackKeyPlay, TheTrashQuestionClosesBeforeTheMatchingGameIsLeft) {
    ASSERT_TRUE(TapCardSeeded("MenjodohkanPress", 5));
    ASSERT_TRUE(WaitFor("GameMenjodohkan", 4, 30));
    ASSERT_TRUE(Tap("ShowTrashConfirmDialog"));
    auto& question = *Object("TrashConfirmDialog").GetComponent<ConfirmDialog2>();
    ASSERT_TRUE(question.visible);
    platform.Key(KeyCode::Escape);
    EXPECT_FALSE(question.visible);
    EXPECT_TRUE(GameManager2::instance()->interactable) << "the board takes taps again";
    // A scene change that the first press had started would show within this wait; only then does
    // the second press leave the game.
    platform.Seconds(2);
    EXPECT_EQ(active(), "GameMenjodohkan") << "one press, one step";
    platform.Key(KeyCode::Escape);
    EXPECT_TRUE(WaitFor("PilihPermainan"));
}

TEST_F(BackKeyPlay, TheResetQuestionClosesBeforeTheTracingScreenIsLeft) {
    engine.prefs().SetInt("GDPR", 123);
    engine.Boot("MenulisHurufBesar");
    platform.Frames(3);
    auto* question = Object("ResetConfirmDialog").GetComponent<Dialog>();
    ASSERT_TRUE(question);
    // The dialog is shown directly, without its button, so this test covers only what the back key
    // does with it.
    question->Show();
    platform.Frames(2);
    platform.Key(KeyCode::Escape);
    EXPECT_FALSE(Open(question));
    platform.Seconds(2);
    EXPECT_EQ(active(), "MenulisHurufBesar") << "one press, one step";
    platform.Key(KeyCode::Escape);
    EXPECT_TRUE(WaitFor("PilihPermainan"));
}

}  // namespace
