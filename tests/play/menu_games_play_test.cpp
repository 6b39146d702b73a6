// The game selection screen on its real scene: every card, the ad after three starts, the keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/settings.h"
#include "menu_play_fixture.h"

using namespace engine;

namespace {
// The way a child gets there: the menu starts the music, the play button opens the selection.
void OpenFromTheMenu(MenuPlay& f) {
    f.Open("Menu");
    ASSERT_TRUE(f.Tap("GamePress"));
    ASSERT_TRUE(f.WaitFor("PilihPermainan"));
}
}  // namespace

TEST(GamesPlay, EveryCardClicksDrawsSwitchesToTheGameMusicAndAsksForItsScene) {
    struct Row {
        const char* card;
        const char* scene;
        const char* jenisMenulis;
        bool draws;
    };
    const Row rows[] = {
        {"IntroPress", "Intro", "huruf", false},
        {"BalonPress", "GameBalonHuruf", "huruf", true},
        {"Menulis1Press", "PilihHurufBesar", "huruf", true},
        {"Menulis2Press", "PilihHurufKecil", "angka", true},
        {"BayanganPress", "GameBayanganHuruf", "huruf", true},
        {"MenjodohkanPress", "GameMenjodohkan", "huruf", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        MenuPlay f;
        OpenFromTheMenu(f);
        ASSERT_TRUE(f.MusicIs("music/menu.wav"));
        ASSERT_TRUE(f.Tap(row.card));
        EXPECT_TRUE(f.IsPlaying("sfx/button.wav"));
        EXPECT_EQ(f.root().jenisMenulis, row.jenisMenulis);
        EXPECT_EQ(f.root().noAcakGambar.has_value(), row.draws);
        EXPECT_TRUE(f.MusicIs("music/game.wav"));
        f.platform.Seconds(1.1f);
        if (f.engine.registry().Has(row.scene)) {
            EXPECT_EQ(f.active(), row.scene);
        } else {
            // Not built yet: the load is refused with an error and the screen stays.
            EXPECT_EQ(f.active(), "PilihPermainan");
            EXPECT_GE(f.log.CountLevel(LogLevel::Error), 1);
        }
    }
}

TEST(GamesPlay, ThreeStartsAndReturnsShowTheFullScreenAdInDemoMode) {
    MenuPlay f;
    f.engine.service<Settings>();
    ads::Sdk().SetMode(ads::AdsMode::Demo);
    ads::Sdk().SetLoadDelay(0.3f);
    OpenFromTheMenu(f);
    f.root().interstitialAdUnitId = "demo-unit";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(f.Tap("IntroPress"));
        ASSERT_TRUE(f.WaitFor("Intro"));  // the introduction requests a fresh full-screen ad
        f.platform.Seconds(0.5f);
        ASSERT_TRUE(f.Tap("HomePress"));
        ASSERT_TRUE(f.WaitFor("PilihPermainan"));
        EXPECT_EQ(ads::Sdk().ShownInterstitial() != nullptr, i == 2);
    }
}

TEST(GamesPlay, BackKeyGoesToTheMenuWithoutTouchingMusicOrPlayState) {
    MenuPlay f;
    OpenFromTheMenu(f);
    f.root().ChangeMusic(1);
    f.root().tingkat = 6;
    f.root().jenisMenulis = "angka";
    f.platform.Key(KeyCode::Escape);
    ASSERT_TRUE(f.WaitFor("Menu"));
    EXPECT_EQ(f.root().tingkat, 6);
    EXPECT_EQ(f.root().jenisMenulis, "angka");
    // The menu's own start only resumes the music; the game piece plays on.
    EXPECT_TRUE(f.MusicIs("music/game.wav"));
}

TEST(GamesPlay, HomeKeepsTheMusicAndGoesToTheMenu) {
    MenuPlay f;
    OpenFromTheMenu(f);
    ASSERT_TRUE(f.Tap("HomePress"));
    ASSERT_TRUE(f.WaitFor("Menu"));
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    EXPECT_TRUE(f.Shown("MenuBox"));
}
