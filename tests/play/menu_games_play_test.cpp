// The game selection screen on its real scene: every card, the ad after three starts, the keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/settings.h"
#include "menu_play_fixture.h"
#include "menus/game_cards.h"
#include "support/scene_buttons.h"

using namespace engine;

namespace {
// The way a child gets there: the menu starts the music, the play button opens the selection.
[[nodiscard]] bool OpenFromTheMenu(MenuPlay& f) {
    f.Open("Menu");
    return f.Tap("GamePress") && f.WaitFor("PilihPermainan");
}
}  // namespace

TEST(GamesPlay, EveryCardClicksDrawsSwitchesItsMusicAndOpensItsScene) {
    struct Row {
        const char* card;
        const char* scene;
        const char* jenisMenulis;
        bool draws;
        const char* music;
    };
    // Every card of the screen's table, then the home button.
    std::vector<Row> rows;
    for (const menus::GameCard& card : menus::GameCards())
        rows.push_back({card.name, card.scene, card.jenisMenulis ? card.jenisMenulis : "huruf", card.drawsOrder,
                        card.music == Root::kGameMusic ? "music/game.wav" : "music/menu.wav"});
    rows.push_back({"HomePress", "Menu", "huruf", false, "music/menu.wav"});
    // The cards come from the screen itself, so a new one fails until it has a row.
    std::vector<std::string> cards;
    {
        MenuPlay f;
        ASSERT_TRUE(OpenFromTheMenu(f));
        cards = support::ButtonNames();
    }
    std::vector<std::string> tested;
    for (const Row& row : rows) tested.push_back(row.card);
    support::ExpectARowPerButton(cards, tested);

    for (const std::string& card : cards) {
        SCOPED_TRACE(card);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.card == card; });
        if (row == rows.end()) continue;
        MenuPlay f;
        ASSERT_TRUE(OpenFromTheMenu(f));
        ASSERT_TRUE(f.MusicIs("music/menu.wav"));
        ASSERT_TRUE(f.Tap(card));
        EXPECT_TRUE(f.IsPlaying("sfx/button.wav"));
        EXPECT_EQ(f.root().jenisMenulis, row->jenisMenulis);
        EXPECT_EQ(f.root().noAcakGambar.has_value(), row->draws);
        EXPECT_TRUE(f.MusicIs(row->music));
        EXPECT_TRUE(f.WaitFor(row->scene)) << "now in " << f.active();
        EXPECT_EQ(f.log.CountLevel(LogLevel::Error), 0);
    }
}

TEST(GamesPlay, ThreeStartsAndReturnsShowTheFullScreenAdInDemoMode) {
    MenuPlay f;
    f.engine.service<Settings>();
    ads::Sdk().SetMode(ads::AdsMode::Demo);
    ads::Sdk().SetLoadDelay(0.3f);
    ASSERT_TRUE(OpenFromTheMenu(f));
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
    ASSERT_TRUE(OpenFromTheMenu(f));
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
    ASSERT_TRUE(OpenFromTheMenu(f));
    ASSERT_TRUE(f.Tap("HomePress"));
    ASSERT_TRUE(f.WaitFor("Menu"));
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    EXPECT_TRUE(f.Shown("MenuBox"));
}
