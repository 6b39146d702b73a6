// The daily limit on the real screens with a fake clock: counted only on game screens, the rest
// screen after the letter in hand, the next day, a clock set back, and the gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/scene_names.h"
#include "menus/parental_gate.h"
#include "parents/daily_limit.h"
#include "play/menu_play_fixture.h"

using namespace engine;

namespace {

struct LimitPlay : MenuPlay, ::testing::Test {
    LimitPlay() { engine.prefs().SetInt("Setting-DailyMinutes", 10); }
    DailyLimit& limit() { return The<DailyLimit>(); }
    void Boot(const std::string& scene) {
        Open(scene);
        // Shared, not the fixture's own: the clock is read once more as the engine goes down.
        limit().today = [clock = day] { return *clock; };
    }
    int Played(int on) { return engine.prefs().GetInt("Played-" + std::to_string(on), 0); }
    std::shared_ptr<int> day = std::make_shared<int>(20270105);
};

TEST_F(LimitPlay, OnlyGameAndTracingScreensCount) {
    Boot(scenes::kMenu);
    platform.Seconds(120);
    EXPECT_EQ(Played(*day), 0) << "the menu is not play time";
    EXPECT_FALSE(limit().resting());
    Boot(scenes::kMenulisHurufBesar);
    platform.Seconds(120);
    Boot(scenes::kMenu);
    EXPECT_NEAR(Played(*day), 120, 1);
    // A game that stopped its time counts nothing.
    Boot(scenes::kMenulisHurufBesar);
    Time::setTimeScale(0);
    platform.Seconds(60);
    Time::setTimeScale(1);
    Boot(scenes::kMenu);
    EXPECT_NEAR(Played(*day), 120, 1);
    EXPECT_FALSE(limit().resting());
}

TEST_F(LimitPlay, TheRestComesAfterTheLetterInHandAndGoesAtMidnight) {
    engine.prefs().SetInt("Played-20270105", 590);
    Boot(scenes::kMenulisHurufBesar);
    platform.Seconds(15);
    EXPECT_TRUE(limit().finishing());
    EXPECT_FALSE(Shown("RestScreen")) << "the letter in hand finishes first";
    platform.Seconds(60);
    EXPECT_FALSE(Shown("RestScreen"));
    root().MarkFinished();
    platform.Seconds(1);
    EXPECT_FALSE(Shown("RestScreen")) << "the praise plays out";
    platform.Seconds(2);
    EXPECT_TRUE(limit().resting());
    EXPECT_TRUE(Shown("RestScreen"));
    EXPECT_FALSE(music().isPlaying());

    // It covers every screen the app goes to.
    Boot(scenes::kMenu);
    platform.Frames(2);
    EXPECT_TRUE(Shown("RestScreen"));
    ASSERT_TRUE(Tap("IntroPress"));
    platform.Seconds(2);
    EXPECT_EQ(SceneManager::activeSceneName(), scenes::kMenu) << "the rest screen takes the taps";

    // A clock set back to yesterday gives no time again.
    *day = 20270104;
    platform.Seconds(5);
    EXPECT_TRUE(limit().resting());
    // The next day the child plays again.
    *day = 20270106;
    platform.Frames(2);
    EXPECT_FALSE(limit().resting());
    EXPECT_FALSE(Shown("RestScreen"));
}

// A clock once set a year ahead and put right again: that far day is not counted into for ever.
TEST_F(LimitPlay, ADayFarAheadOfTheClockIsNotKept) {
    engine.prefs().SetInt("PlayedLastDay", 20280105);
    engine.prefs().SetInt("Played-20280105", 600);
    Boot(scenes::kMenulisHurufBesar);
    platform.Seconds(30);
    Boot(scenes::kMenu);
    platform.Frames(2);
    EXPECT_FALSE(limit().resting());
    EXPECT_NEAR(Played(*day), 30, 1);
}

TEST_F(LimitPlay, LeavingTheGameAtTheLimitRestsAtOnceAndAParentLiftsItThroughTheGate) {
    engine.prefs().SetInt("Played-20270105", 600);
    Boot(scenes::kMenulisHurufBesar);
    platform.Frames(2);
    EXPECT_TRUE(limit().finishing());
    Boot(scenes::kMenu);
    platform.Frames(2);
    EXPECT_TRUE(limit().resting());

    ASSERT_TRUE(Tap("RestParentPress"));
    ParentalGate& gate = The<ParentalGate>();
    const int wrong = gate.expected() == 18 ? 17 : gate.expected() + 1;
    for (char c : std::to_string(wrong)) ASSERT_TRUE(Tap("GateDigit" + std::string(1, c)));
    platform.Frames(2);
    EXPECT_TRUE(limit().resting());
    ASSERT_TRUE(Tap("RestParentPress"));
    for (char c : std::to_string(The<ParentalGate>().expected())) ASSERT_TRUE(Tap("GateDigit" + std::string(1, c)));
    platform.Frames(2);
    EXPECT_FALSE(limit().resting());
    EXPECT_FALSE(Shown("RestScreen"));
    Boot(scenes::kMenulisHurufBesar);
    platform.Seconds(30);
    EXPECT_FALSE(limit().finishing()) << "lifted for the rest of the day";
}

}  // namespace
