// Tests of the game selection screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/ads/ads_sdk.h"
#include "menus/games_controller.h"
#include "menus/letter_menus.h"
#include "menus/credits_controller.h"
#include "core/root_fixture.h"
#include "menus_fixture.h"
#include "scenes/all_scenes.h"
#include "support/scene_buttons.h"

using namespace engine;

namespace {

// Presses the buttons of the game selection screen, the letter and number menus and the credits on
// small scenes, and checks what a press leaves in the shared Root and which scene follows.
// GameSelection boots the screen with controller-free scenes for its targets. Rows turns the card
// table plus the home button into a list of expectations that two tests walk. LetterMenus enters
// an album from an earlier scene, because the catalogue it checks must exist before the album
// starts. A press acts on Root at once while the scene waits for the fade, so state is checked
// first and the scene after 1.05 seconds.
struct GameSelection : MenusFixture, ::testing::Test {
    GameSelection() {
        Scene("PilihPermainan", [] { GameObject::Create("GamesController").AddComponent<GamesController>(); });
        // A stand-in for every scene a card or the home button opens.
        Scene("Menu");
        for (const menus::GameCard& card : menus::GameCards()) Scene(card.scene);
        engine.Boot("PilihPermainan");
        platform.Frames(2);
    }
    // Looks the controller up on each call, since a scene load replaces it. Call it only while the
    // selection screen is loaded: the result is dereferenced unchecked.
    GamesController& games() { return *FindObjectOfType<GamesController>(); }
};

struct Row {
    const char* handler;
    // Takes the controller as an argument because the rows are built once, while each row loads a
    // new screen with a new controller.
    std::function<void(GamesController&)> press;
    const char* jenisMenulis;  // expected after the press, set before the load
    const char* scene;
    bool draws;
    bool gameMusic;
    int counterDelta;
};

// Only the two tracing albums choose a tracing set; the other ways in keep what was there.
constexpr const char* kKept = "menu-side";

// Each card's handler by its name, as the screen's buttons call it.
using Handler = void (GamesController::*)();
const std::map<std::string, Handler> kHandlers = {
    {"IntroPress", &GamesController::IntroPress},
    {"Menulis1Press", &GamesController::Menulis1Press},
    {"Menulis2Press", &GamesController::Menulis2Press},
    {"BalonPress", &GamesController::BalonPress},
    {"BayanganPress", &GamesController::BayanganPress},
    {"MenjodohkanPress", &GamesController::MenjodohkanPress},
    {"SukuKataPress", &GamesController::SukuKataPress},
};

// A row for every card of the screen's table, pressed through its named handler, then the home button.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const menus::GameCard& card : menus::GameCards()) {
        const auto named = kHandlers.find(card.name);
        // EXPECT rather than ASSERT, which needs a function returning void. The loop therefore
        // goes on, and the null handler on the next line keeps the end iterator from being
        // dereferenced.
        EXPECT_NE(named, kHandlers.end()) << card.name << " has no handler of its name";
        const Handler handler = named == kHandlers.end() ? nullptr : named->second;
        // Captures the card by reference, so the table must outlive the rows. A card without a
        // handler is still pressed, through Press(card).
        rows.push_back({card.name, [&card, handler](GamesController& g) { handler ? (g.*handler)() : g.Press(card); },
                        card.jenisMenulis ? card.jenisMenulis : kKept, card.scene, card.drawsOrder,
                        card.music == Root::kGameMusic, 1});
    }
    rows.push_back({"HomePress", &GamesController::HomePress, kKept, "Menu", false, false, 0});
    return rows;
}

}  // namespace

// The real screen shows a button for every card of the table and the home button, and no other.
TEST_F(GameSelection, TheRealScreenShowsEveryCardOfTheTable) {
    engine.registry().Register("RealPilihPermainan", BuildPilihPermainanScene);
    SceneManager::LoadScene("RealPilihPermainan");
    platform.Frames(2);
    ASSERT_EQ(active(), "RealPilihPermainan");
    std::vector<std::string> handlers;
    for (const Row& row : Rows()) handlers.push_back(row.handler);
    support::ExpectARowPerButton(support::ButtonNames(), handlers);
}

TEST_F(GameSelection, EveryButtonDoesItsWholeRow) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.handler);
        SceneManager::LoadScene("PilihPermainan");
        platform.Frames(2);
        ASSERT_EQ(active(), "PilihPermainan");
        Root& r = root();
        // Set after the load, since Start writes jenisMenulis itself. With "menu-side" in place, a
        // card that chooses no set must leave exactly that text.
        r.jenisMenulis = kKept;
        // Emptied for each row, so a value found afterwards comes from this press.
        r.noAcakGambar.reset();
        r.ChangeMusic(0);
        const int countBefore = RootInspector::counterInter(r);
        platform.Frames(1);

        row.press(games());
        EXPECT_TRUE(IsPlaying("sfx/button.wav"));
        EXPECT_EQ(r.jenisMenulis, row.jenisMenulis);
        EXPECT_EQ(r.noAcakGambar.has_value(), row.draws);
        if (row.draws) {
            // Sorts a copy, leaving the drawn order alone. Sorted, the 30 numbers must read 1 to
            // 30: with a second 7 in place of the 8, sorted[7] would be 7 instead of 8.
            auto sorted = *r.noAcakGambar;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted.size(), 30u);
            for (int i = 0; i < 30; ++i) EXPECT_EQ(sorted[i], i + 1);
        }
        EXPECT_EQ(MusicPiece(), row.gameMusic ? "music/game.wav" : "music/menu.wav");
        EXPECT_EQ(RootInspector::counterInter(r), countBefore + row.counterDelta);
        EXPECT_EQ(active(), "PilihPermainan") << "the load waits for the fade";
        platform.Seconds(1.05f);
        EXPECT_EQ(active(), row.scene);
    }
}

TEST_F(GameSelection, StartResetsThePlayStateStopsEffectsAndGreetsOnlyInLanguageOne) {
    for (int bahasa : {1, 2}) {
        SCOPED_TRACE(bahasa);
        Root& r = root();
        r.noBahasa = bahasa;
        // Each value differs from the one Start must write, so a field that was left alone shows
        // up. The language is the exception and has to survive.
        r.tingkat = 7;
        r.kesalahan = 3;
        r.kebenaran = 2;
        r.terpasang = 1;
        r.jenisMenulis = "angka";
        r.suaraSoal = false;
        r.playSfx("salah");
        auto& catalogue = GameObject::Create("ShapesManager");
        // Kept across the load, so the load itself does not remove the object and its loss is
        // Start's doing.
        DontDestroyOnLoad(catalogue);
        r.shapeManager = catalogue;
        SceneManager::LoadScene("PilihPermainan");
        platform.Frames(2);
        EXPECT_EQ(r.tingkat, 1);
        EXPECT_EQ(r.kesalahan, 0);
        EXPECT_EQ(r.kebenaran, 0);
        EXPECT_EQ(r.terpasang, 0);
        EXPECT_EQ(r.jenisMenulis, "huruf");
        EXPECT_TRUE(r.suaraSoal);
        EXPECT_EQ(r.noBahasa, bahasa);
        EXPECT_FALSE(r.shapeManager) << "the catalogue object is destroyed";
        EXPECT_FALSE(IsPlaying("sfx/salah.wav"));
        EXPECT_EQ(IsPlaying("voice/pilih_permainan.wav"), bahasa == 1);
    }
}

TEST_F(GameSelection, BackKeyGoesToTheMenuWithoutTouchingMusicOrPlayState) {
    Root& r = root();
    r.ChangeMusic(1);
    // Start would turn these into 1 and "huruf". The Menu scene here has no controller, so what is
    // read after the fade is what the back key left.
    r.tingkat = 4;
    r.jenisMenulis = "angka";
    const float musicTime = music().time();
    platform.Key(KeyCode::Escape);
    EXPECT_FALSE(IsPlaying("sfx/button.wav")) << "no click for the back key";
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");
    EXPECT_EQ(r.tingkat, 4);
    EXPECT_EQ(r.jenisMenulis, "angka");
    EXPECT_EQ(MusicPiece(), "music/game.wav");
    EXPECT_GT(music().time(), musicTime) << "the game piece played on, not restarted";
}

// A card name the table does not hold (a script's typo) is a warning and changes nothing.
TEST_F(GameSelection, ACardNotInTheTableIsAWarningAndGoesNowhere) {
    games().Press("NoSuchPress");
    EXPECT_TRUE(log.Contains("GamesController: no card 'NoSuchPress'"));
    EXPECT_FALSE(IsPlaying("sfx/button.wav"));
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "PilihPermainan");
}

TEST_F(GameSelection, WithMusicOffAGameButtonLeavesTheMusicAlone) {
    Root& r = root();
    r.soundOn = false;
    r.PlayMusic(false);
    games().Press("BalonPress");
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(MusicPiece(), "music/menu.wav");
}

TEST_F(GameSelection, ThreeGameStartsBringTheFullScreenAdOnTheNextReturnInDemoMode) {
    ads::Sdk().SetMode(ads::AdsMode::Demo);
    ads::Sdk().SetLoadDelay(0.5f);
    root().interstitialAdUnitId = "full-unit";
    root().RequestBannerAd();  // a fresh full-screen ad in demo mode
    // Waits past the 0.5 second load delay, so the ad is ready before the first game starts.
    platform.Seconds(0.6f);
    const std::vector<std::function<void()>> starts = {[&] { games().Press("BalonPress"); },
                                                       [&] { games().Press("BayanganPress"); },
                                                       [&] { games().Press("MenjodohkanPress"); }};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        starts[i]();
        platform.Seconds(2);
        SceneManager::LoadScene("PilihPermainan");
        platform.Frames(2);
        // The returns after one and two starts (i = 0 and 1) must show nothing; the one after the
        // third must show the ad.
        EXPECT_EQ(ads::Sdk().ShownInterstitial() != nullptr, i == 2) << i;
    }
    // Showing the ad leaves the count at 3; closing it brings the count back to 0.
    EXPECT_EQ(RootInspector::counterInter(root()), 3);
    ads::Sdk().CloseShownAd();
    EXPECT_EQ(RootInspector::counterInter(root()), 0);
}

namespace {

struct LetterMenus : MenusFixture, ::testing::Test {
    // The album, entered with a catalogue left from an earlier screen: the menu, then the album's
    // own catalogue ("AlbumCatalogue").
    template <typename T>
    void Boot() {
        Scene("Earlier");
        // The album's own catalogue also survives loads, so a menu that dropped this one instead
        // of the old one would be caught by the search for its name.
        Scene("Album", [] {
            GameObject::Create("Menu").AddComponent<T>();
            DontDestroyOnLoad(GameObject::Create("AlbumCatalogue"));
        });
        Scene("PilihPermainan");
        // Boots elsewhere first, because Root must exist to hold the old catalogue before the
        // album's menu starts.
        engine.Boot("Earlier");
        GiveCatalogue();
        SceneManager::LoadScene("Album");
    }
    static void GiveCatalogue() {
        auto& catalogue = GameObject::Create("ShapesManager");
        DontDestroyOnLoad(catalogue);
        root().shapeManager = catalogue;
    }
};

// Runs one menu type T through start and back press. With greets true, the start must play the
// voice and drop the old catalogue; with false it must do neither. The back press is held to the
// same results in both cases.
template <typename T>
void CheckLetterMenu(LetterMenus& f, bool greets) {
    f.Boot<T>();
    f.platform.Frames(2);
    EXPECT_NE(RootInspector::banner(f.root()), nullptr) << "a banner was requested";
    EXPECT_EQ(static_cast<bool>(f.root().shapeManager), !greets);
    EXPECT_NE(GameObject::Find("AlbumCatalogue"), nullptr) << "the album's own catalogue stays";
    EXPECT_EQ(f.IsPlaying("voice/pilih_huruf.wav"), greets);

    Root& r = f.root();
    // A new catalogue, since a greeting menu has already dropped the first one and the back press
    // must have something to remove.
    f.GiveCatalogue();
    r.tingkat = 5;
    r.jenisMenulis = "angka";
    r.ChangeMusic(1);
    FindObjectOfType<T>()->BackPress();
    f.platform.Frames(1);
    EXPECT_FALSE(r.shapeManager);
    EXPECT_TRUE(f.IsPlaying("sfx/button.wav"));
    // The target scene holds no controller here, so these resets are BackPress's own work.
    EXPECT_EQ(r.tingkat, 1);
    EXPECT_EQ(r.jenisMenulis, "huruf");
    EXPECT_EQ(f.MusicPiece(), "music/menu.wav");
    f.platform.Seconds(1.05f);
    EXPECT_EQ(f.active(), "PilihPermainan");
}

}  // namespace

TEST_F(LetterMenus, PilihHurufMenuGreetsDropsTheCatalogueAndGoesBack) { CheckLetterMenu<PilihHurufMenu>(*this, true); }
TEST_F(LetterMenus, PilihAngkaMenuGreetsDropsTheCatalogueAndGoesBack) { CheckLetterMenu<PilihAngkaMenu>(*this, true); }
TEST_F(LetterMenus, MenulisHurufMenuOnlyRequestsTheBannerOnStart) { CheckLetterMenu<MenulisHurufMenu>(*this, false); }

TEST_F(LetterMenus, CreditsAreQuietAndReturnToTheMenuByButtonOrBackKey) {
    Scene("Credits", [] { GameObject::Create("CreditsController").AddComponent<CreditsController>(); });
    Scene("Menu");
    engine.Boot("Credits");
    // Played before the screen's first frame, after which the sound must have stopped.
    root().playSfx("salah");
    platform.Frames(1);
    EXPECT_FALSE(IsPlaying("sfx/salah.wav"));
    FindObjectOfType<CreditsController>()->BackPress();
    EXPECT_TRUE(IsPlaying("sfx/button.wav"));
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");

    SceneManager::LoadScene("Credits");
    platform.Frames(2);
    platform.Key(KeyCode::Escape);
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");
}
