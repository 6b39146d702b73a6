// Tests of the main menu.
#include <gtest/gtest.h>

#include "engine/render/asset_provider.h"
#include "engine/ui/image.h"
#include "menus/menu_controller.h"
#include "core/root_fixture.h"
#include "menus_fixture.h"

using namespace engine;

namespace {

// Checks the main menu on a scene built by hand: BuildMenu wires the boxes, labels and two picture
// switches that MenuController works on, and MainMenu boots it with empty target scenes. The tests
// call the controller's methods or send the Escape key, then read box visibility, pictures, sounds
// and Root. Language and music state live in Root and survive a Reload, while boxes and pictures
// are made anew, and several tests rely on that difference. The last test runs the controller with
// nothing wired.
GameObject& Box(const std::string& name, bool active) {
    auto& go = GameObject::Create(name);
    go.SetActive(active);
    return go;
}

Text& Label(const std::string& name, Transform& parent) {
    auto& go = GameObject::Create(name, &parent);
    return go.AddComponent<Text>();
}

void BuildMenu() {
    auto& go = GameObject::Create("MenuController");
    auto& menu = go.AddComponent<MenuController>();
    // The boxes start hidden, so a visible MenuBox later proves that the menu's start opened it.
    menu.FirstBox = Box("FirstBox", false);
    menu.MenuBox = Box("MenuBox", false);
    menu.OptionsBox = Box("OptionsBox", false);
    // Held by reference because the three labels below are made as children of this box. It is
    // hidden, so Start has to write their texts while they cannot be seen.
    auto& exit = Box("ExitBox", false);
    menu.ExitBox = exit;
    menu.exitText = Label("exitText", exit.transform());
    menu.yesText = Label("yesText", exit.transform());
    menu.noText = Label("noText", exit.transform());
    auto& speaker = GameObject::Create("OptionsChangeSpeaker", &menu.OptionsBox->transform());
    // ChangeSpeaker has to find its Image on a child here, whereas the flag below carries its own.
    // Picture() reads both.
    GameObject::Create("Picture", &speaker.transform()).AddComponent<Image>().sprite = LoadSprite("ui/music_on.svg");
    auto& speakerSwitch = speaker.AddComponent<ChangeSpeaker>();
    speakerSwitch.onSprite = LoadSprite("ui/music_on.svg");
    speakerSwitch.offSprite = LoadSprite("ui/music_off.svg");
    menu.OptionsChangeSpeaker = speakerSwitch;
    auto& flag = GameObject::Create("OptionsChangeFlag", &menu.OptionsBox->transform());
    flag.AddComponent<Image>();
    auto& flagSwitch = flag.AddComponent<ChangeSprite>();
    flagSwitch.indoSprite = LoadSprite("ui/flag_id.svg");
    flagSwitch.engSprite = LoadSprite("ui/flag_en.svg");
    menu.OptionsChangeFlag = flagSwitch;
    menu.GDPR = Box("GDPR", true);
    menu.OpenLink = Box("OpenLink", false);
    menu.privacyUrl = "https://example.org/privacy";
}

struct MainMenu : MenusFixture, ::testing::Test {
    // The three other scenes hold no controller; they only give the buttons a place to lead to.
    // Two frames run before a test body, so the menu's Start is done by then.
    MainMenu() {
        Scene("Menu", BuildMenu);
        for (const char* s : {"Intro", "PilihPermainan", "Credits"}) Scene(s);
        engine.Boot("Menu");
        platform.Frames(2);
    }
    // Looked up on each call because a reload of the menu replaces the controller.
    MenuController& menu() { return *FindObjectOfType<MenuController>(); }
    // A missing object counts as not shown. activeInHierarchy also asks the parents, so a child of
    // a closed box is not shown either.
    bool Shown(const char* name) {
        auto* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // Gives the texture key of the Image on the object or below it, or an empty text without image
    // or sprite. The object itself must exist, as Find's result is used unchecked.
    std::string Picture(const char* object) {
        auto* image = GameObject::Find(object)->GetComponentInChildren<Image>();
        return image && image->sprite ? image->sprite->texture : "";
    }
    void Reload() {
        SceneManager::LoadScene("Menu");
        platform.Frames(2);
    }
};

}  // namespace

TEST_F(MainMenu, StartShowsTheMenuWritesTheExitTextsAndKeepsTheLanguage) {
    EXPECT_FALSE(IsPlaying("voice/menu.wav")) << "the greeting waits until the consent box is answered";
    EXPECT_TRUE(Shown("MenuBox"));
    EXPECT_FALSE(Shown("ExitBox"));
    EXPECT_EQ(menu().exitText->text, "Apakah Ingin Keluar?");
    EXPECT_EQ(menu().yesText->text, "Ya");
    EXPECT_EQ(menu().noText->text, "Tidak");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(Shown("GDPR")) << "the consent box is left as the scene made it";

    // A language chosen in the options outlasts the reload of the menu.
    root().noBahasa = 2;
    // Catalogue, banner and effect are put in place first, so that their absence after the reload
    // is the menu's work. The catalogue is kept across loads, otherwise the load alone would
    // remove it.
    auto& catalogue = GameObject::Create("ShapesManager");
    DontDestroyOnLoad(catalogue);
    root().shapeManager = catalogue;
    root().RequestBannerAd();
    root().playSfx("salah");
    Reload();
    EXPECT_EQ(root().noBahasa, 2);
    EXPECT_FALSE(root().shapeManager);
    EXPECT_FALSE(IsPlaying("sfx/salah.wav"));
    EXPECT_EQ(RootInspector::banner(root()), nullptr) << "the menu shows no banner";
}

TEST_F(MainMenu, ButtonsLeadToTheirScenesAfterTheFade) {
    const std::vector<std::pair<void (MenuController::*)(), const char*>> rows = {
        {&MenuController::IntroPress, "Intro"},
        {&MenuController::GamePress, "PilihPermainan"},
        {&MenuController::CreditsPress, "Credits"},
        {&MenuController::CloseButton, "Menu"},
    };
    for (auto [press, scene] : rows) {
        SCOPED_TRACE(scene);
        // Starts from a freshly loaded menu, since the row before ended in another scene, where
        // menu() would find no controller.
        Reload();
        (menu().*press)();
        EXPECT_TRUE(IsPlaying("sfx/button.wav"));
        platform.Seconds(1.05f);
        EXPECT_EQ(active(), scene);
    }
}

TEST_F(MainMenu, OptionsFlagTwiceReturnsToTheFirstLanguageAndFlag) {
    menu().OptionsPress();
    EXPECT_TRUE(Shown("OptionsBox"));
    EXPECT_FALSE(Shown("MenuBox"));
    platform.Frames(1);
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_id.svg");
    // From language 1 the first press goes to 2 and the second back to 1. Language and picture are
    // read with no frame in between, so both have to change within the press.
    menu().FlagPress();
    EXPECT_EQ(root().noBahasa, 2);
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_en.svg");
    menu().FlagPress();
    EXPECT_EQ(root().noBahasa, 1);
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_id.svg");
}

TEST_F(MainMenu, FlagShowsTheLanguageOfTheMomentTheOptionsAppear) {
    // Set after the menu has started, so a flag chosen once at the start would still show language
    // 1.
    root().noBahasa = 2;
    menu().OptionsPress();
    platform.Frames(1);
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_en.svg");
    menu().FlagPress();
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_id.svg");
}

TEST_F(MainMenu, MusicButtonStopsAndRestartsTheMusicWithTheRightSpeaker) {
    menu().OptionsPress();
    root().ChangeMusic(0);
    ASSERT_TRUE(music().isPlaying());
    menu().MusicButton();
    EXPECT_FALSE(root().soundOn);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(Picture("OptionsChangeSpeaker"), "ui/music_off.svg");
    menu().MusicButton();
    EXPECT_TRUE(root().soundOn);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(MusicPiece(), "music/menu.wav");
    EXPECT_EQ(Picture("OptionsChangeSpeaker"), "ui/music_on.svg");
}

TEST_F(MainMenu, BackKeyAsksBeforeLeavingNoHidesYesQuits) {
    platform.Key(KeyCode::Escape);
    EXPECT_TRUE(Shown("ExitBox"));
    platform.Key(KeyCode::Escape);
    EXPECT_FALSE(Shown("ExitBox")) << "a second back key closes the question";
    // The key toggles the box, so it has to be pressed again before ExitNo and again before
    // ExitYes to reopen the question.
    platform.Key(KeyCode::Escape);
    menu().ExitNo();
    EXPECT_FALSE(Shown("ExitBox"));
    EXPECT_FALSE(Application::quitRequested());
    platform.Key(KeyCode::Escape);
    menu().ExitYes();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(MainMenu, QuitGameQuitsWithoutAClick) {
    menu().QuitGame();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(IsPlaying("sfx/button.wav"));
}

TEST_F(MainMenu, ConsentDisagreeQuitsWithoutWriting) {
    menu().DisagreeBtn();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR"));
}

TEST_F(MainMenu, ConsentAgreeWritesTheKeyAndReloadsTheMenuAndAgainLeaves123) {
    menu().AgreeBtn();
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR"), 123);
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");
    platform.Frames(1);
    menu().AgreeBtn();
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR"), 123);
}

TEST_F(MainMenu, PrivacyLinkAsksFirstAndNeverGoesToTheWebWithoutTheGate) {
    std::vector<std::string> opened;
    // Records each address the app would open. BuildMenu sets privacyUrl, so an empty list at the
    // end is not due to a missing address.
    engine.appHooks().openURL = [&](const std::string& url) { opened.push_back(url); };
    menu().LinkBtn();
    EXPECT_TRUE(Shown("OpenLink"));
    menu().noLinkBtn();
    EXPECT_FALSE(Shown("OpenLink"));
    menu().LinkBtn();
    menu().yesLinkBtn();
    EXPECT_FALSE(Shown("OpenLink"));
    // This small scene has no page and no gate: each step says so and nothing opens.
    menu().PrivacyBtn();
    menu().PrivacyWebBtn();
    // PrivacyBtn and PrivacyWebBtn together report the missing page twice and the missing gate
    // once.
    EXPECT_EQ(log.Count("MenuController: the scene set no privacy page; nothing shown"), 2);
    EXPECT_EQ(log.Count("MenuController: the scene set no parental gate; the web page stays closed"), 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainMenu, FirstFlagChoosesTheLanguageForTheRestOfTheRun) {
    EXPECT_EQ(root().noBahasa, 1) << "a fresh start speaks Indonesian";
    menu().FirstFlagPress(2);
    EXPECT_EQ(root().noBahasa, 2);
    EXPECT_TRUE(music().isPlaying());
    platform.Seconds(1.05f);
    platform.Frames(1);
    EXPECT_EQ(active(), "Menu");
    EXPECT_EQ(root().noBahasa, 2) << "the menu's reload keeps the choice";
    // The reloaded scene has a new flag without a sprite; it must show language 2 as soon as the
    // options open, with no frame in between.
    menu().OptionsPress();
    EXPECT_EQ(Picture("OptionsChangeFlag"), "ui/flag_en.svg");
}

TEST_F(MainMenu, SpeakerShowsTheMusicStateWhenTheOptionsOpenAgain) {
    menu().OptionsPress();
    menu().MusicButton();
    ASSERT_FALSE(root().soundOn);
    // The scene authors the "on" picture; closing the options reloads the menu.
    Reload();
    menu().OptionsPress();
    EXPECT_EQ(Picture("OptionsChangeSpeaker"), "ui/music_off.svg");
    EXPECT_FALSE(music().isPlaying());
    menu().MusicButton();
    Reload();
    menu().OptionsPress();
    EXPECT_EQ(Picture("OptionsChangeSpeaker"), "ui/music_on.svg");
}

// A menu scene that set none of the boxes: one warning names them all, and the buttons still lead on.
TEST(BareMenu, OneWarningNamesEveryMissingPartAndTheButtonsStillWork) {
    // Uses the fixture as a local, since MainMenu would boot the fully wired scene.
    MenusFixture f;
    f.Scene("Menu", [] { GameObject::Create("MenuController").AddComponent<MenuController>(); });
    f.Scene("Intro");
    f.engine.Boot("Menu");
    f.platform.Frames(2);
    EXPECT_EQ(f.log.Count("MenuController: the scene did not set FirstBox, MenuBox, OptionsBox, ExitBox, exitText, "
                          "yesText, noText, OptionsChangeSpeaker, OptionsChangeFlag, GDPR, OpenLink; those parts "
                          "stay still"),
              1);
    EXPECT_EQ(f.log.CountLevel(LogLevel::Warning), 1);

    // The options and the back key both act on boxes that are not set here; they must get by
    // without them, so that IntroPress still leads on.
    FindObjectOfType<MenuController>()->OptionsPress();
    f.platform.Key(KeyCode::Escape);
    f.platform.Frames(1);
    FindObjectOfType<MenuController>()->IntroPress();
    f.platform.Seconds(1.05f);
    EXPECT_EQ(f.active(), "Intro");
}
