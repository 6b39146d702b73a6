// The main menu on its real scene: first start, options, music, the exit question, the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/balloon/tebak_suara_game_controller.h"
#include "menu_play_fixture.h"
#include "menus/corner_balloon.h"
#include "menus/menu_controller.h"
#include "navigation/logo.h"

using namespace engine;

// The consent flag is already set by Open here, so the path runs from the first scene to the menu
// with no question in between.
TEST(MenuPlay, StartGoesThroughTheSplashToTheMenuAndGreets) {
    MenuPlay f;
    f.Open(FirstSceneName());
    auto* splash = FindObjectOfType<Logo>();
    ASSERT_NE(splash, nullptr) << "the first scene carries the splash's loader";
    // The wait is taken from the loader's own sleepTime plus four seconds of slack, so a longer
    // splash doesn't break the test. The value is read before the scene changes; the pointer isn't
    // used after that.
    ASSERT_TRUE(f.WaitFor("Menu", splash->sleepTime + 4));
    EXPECT_TRUE(f.Shown("MenuBox"));
    EXPECT_FALSE(f.Shown("ExitBox"));
    EXPECT_TRUE(f.IsPlaying("voice/menu.wav"));
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
}

TEST(MenuPlay, BackKeyAsksWithTheExitTextsAndNoHidesTheQuestion) {
    MenuPlay f;
    f.Open("Menu");
    EXPECT_TRUE(f.Shown("MenuBox"));
    EXPECT_FALSE(f.Shown("OptionsBox"));
    EXPECT_FALSE(f.Shown("GDPR")) << "consent was given before";
    EXPECT_TRUE(f.IsPlaying("voice/menu.wav"));
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));

    EXPECT_FALSE(f.Shown("ExitBox"));
    // No frames are run between the key and the check: the question has to be up by the time Key
    // returns.
    f.platform.Key(KeyCode::Escape);
    ASSERT_TRUE(f.Shown("ExitBox"));
    EXPECT_EQ(f.TextOf("exitText"), "Apakah Ingin Keluar?");
    EXPECT_EQ(f.TextOf("yesText"), "Ya");
    EXPECT_EQ(f.TextOf("noText"), "Tidak");
    ASSERT_TRUE(f.Tap("ExitNo"));
    EXPECT_FALSE(f.Shown("ExitBox"));
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(f.Shown("MenuBox"));

    // Asking a second time shows that "no" only hid the question and left it ready for the next
    // press. The quit flag was still false after "no", so the true below can only come from "yes".
    f.platform.Key(KeyCode::Escape);
    ASSERT_TRUE(f.Tap("ExitYes"));
    EXPECT_TRUE(Application::quitRequested());
}

TEST(MenuPlay, OptionsFlagTwiceReturnsToTheFirstFlagAndTheMusicSwitchWorks) {
    MenuPlay f;
    f.Open("Menu");
    ASSERT_TRUE(f.Tap("OptionsPress"));
    ASSERT_TRUE(f.Shown("OptionsBox"));
    EXPECT_FALSE(f.Shown("MenuBox"));
    // Pictures are compared as sprite handles, which works only while LoadSprite gives equal
    // handles for the same key.
    const auto indonesian = LoadSprite("ui/flag_id.svg");
    const auto english = LoadSprite("ui/flag_en.svg");
    EXPECT_EQ(f.PictureOf("OptionsChangeFlag"), indonesian);
    ASSERT_TRUE(f.Tap("FlagPress"));
    // noBahasa is 1 for Indonesian and 2 for English, so two presses go 1, 2, 1 and the flag
    // picture has to follow each step.
    EXPECT_EQ(f.root().noBahasa, 2);
    EXPECT_EQ(f.PictureOf("OptionsChangeFlag"), english);
    ASSERT_TRUE(f.Tap("FlagPress"));
    EXPECT_EQ(f.root().noBahasa, 1);
    EXPECT_EQ(f.PictureOf("OptionsChangeFlag"), indonesian);

    ASSERT_TRUE(f.MusicIs("music/menu.wav"));
    ASSERT_TRUE(f.Tap("MusicButton"));
    EXPECT_FALSE(f.root().soundOn);
    EXPECT_FALSE(f.music().isPlaying());
    EXPECT_EQ(f.PictureOf("OptionsChangeSpeaker"), LoadSprite("ui/music_off.svg"));
    ASSERT_TRUE(f.Tap("MusicButton"));
    EXPECT_TRUE(f.root().soundOn);
    // MusicIs wants both the clip and a playing source, so this proves that the same piece sounds
    // again, not just that the switch flipped.
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    EXPECT_EQ(f.PictureOf("OptionsChangeSpeaker"), LoadSprite("ui/music_on.svg"));

    ASSERT_TRUE(f.Tap("CloseButton"));
    ASSERT_TRUE(f.WaitFor("Menu", 3));
    EXPECT_TRUE(f.Shown("MenuBox"));
    EXPECT_FALSE(f.Shown("OptionsBox"));
}

// The music switched off, the options closed and opened again: the speaker still says "off".
TEST(MenuPlay, SpeakerShowsTheMusicOffAfterTheOptionsReopen) {
    MenuPlay f;
    f.Open("Menu");
    // The helper closes the options as well, and the menu reloads. The speaker picture checked
    // below must therefore come from the kept sound setting, not from the press itself.
    ASSERT_TRUE(f.SwitchInOptions("MusicButton"));
    ASSERT_TRUE(f.Tap("OptionsPress"));
    EXPECT_FALSE(f.music().isPlaying());
    EXPECT_EQ(f.PictureOf("OptionsChangeSpeaker"), LoadSprite("ui/music_off.svg"));
}

// English chosen in the options holds after they close, through the introduction and into a game.
TEST(MenuPlay, EnglishChosenInTheOptionsHoldsIntoTheIntroductionAndTheBalloonPraise) {
    MenuPlay f;
    f.Open("Menu");
    ASSERT_TRUE(f.SwitchInOptions("FlagPress"));
    EXPECT_EQ(f.root().noBahasa, 2);

    // The introduction's home leads to the game selection, whose home leads back to the menu.
    ASSERT_TRUE(f.Tap("IntroPress"));
    ASSERT_TRUE(f.WaitFor("Intro"));
    ASSERT_TRUE(f.Tap("HomePress"));
    ASSERT_TRUE(f.WaitFor("PilihPermainan"));
    ASSERT_TRUE(f.Tap("HomePress"));
    ASSERT_TRUE(f.WaitFor("Menu"));
    EXPECT_EQ(f.root().noBahasa, 2);
    ASSERT_TRUE(f.Tap("OptionsPress"));
    EXPECT_EQ(f.PictureOf("OptionsChangeFlag"), LoadSprite("ui/flag_en.svg"));
    ASSERT_TRUE(f.Tap("CloseButton"));
    ASSERT_TRUE(f.WaitFor("Menu", 3));

    ASSERT_TRUE(f.Tap("GamePress"));
    ASSERT_TRUE(f.WaitFor("PilihPermainan"));
    ASSERT_TRUE(f.Tap("BalonPress"));
    ASSERT_TRUE(f.WaitFor("GameBalonHuruf"));
    auto* game = FindObjectOfType<TebakSuaraGameController>();
    ASSERT_NE(game, nullptr);
    f.platform.Seconds(2.5f);
    // The log is emptied after the wait and just before the tap, so clips started while the game
    // opened can't be taken for the praise.
    f.audio().Clear();
    // The right balloon is the one whose sprite carries the name of the current answer. The loop
    // ends at the first match, so only one balloon is tapped and the list isn't walked on after
    // the tap has run game code. With no match nothing is tapped, and the missing praise fails the
    // test.
    for (auto& balloon : game->klikObject) {
        auto* image = balloon->GetComponent<Image>();
        if (image && image->sprite && image->sprite->name == game->jawabanBenar()) {
            f.platform.Tap(MenuPlay::ScreenPointOf(balloon->gameObject()));
            break;
        }
    }
    // A copy of the log, which keeps the iterator found below valid.
    const auto started = f.audio().Started();
    // rfind(text, 0) == 0 is a prefix test. "pujian" finds praise in either language and "pujianE"
    // only the English: a clip named "pujian3" would be found here and then fail the last check.
    const auto praise = std::find_if(started.begin(), started.end(),
                                     [](const std::string& clip) { return clip.rfind("pujian", 0) == 0; });
    ASSERT_NE(praise, started.end()) << "the right balloon was popped";
    EXPECT_EQ(praise->rfind("pujianE", 0), 0u) << *praise << " is not an English recording";
}

TEST(MenuPlay, FirstStartAsksForConsentOnceAndTheLinkAsksBeforeOpening) {
    MenuPlay f;
    std::vector<std::string> opened;
    // The hook is in place before the menu boots and records each address instead of opening it,
    // so an empty list proves that declining opened nothing.
    f.engine.appHooks().openURL = [&](const std::string& url) { opened.push_back(url); };
    f.Open("Menu", false);
    ASSERT_TRUE(f.Shown("GDPR"));
    ASSERT_TRUE(f.Tap("LinkBtn"));
    ASSERT_TRUE(f.Shown("OpenLink"));
    ASSERT_TRUE(f.Tap("noLinkBtn"));
    EXPECT_FALSE(f.Shown("OpenLink"));
    EXPECT_TRUE(f.Shown("GDPR"));
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(f.Tap("AgreeBtn"));
    // The same value that Open writes for a start with consent given.
    EXPECT_EQ(f.engine.prefs().GetInt("GDPR"), 123);
    ASSERT_TRUE(f.WaitFor("Menu", 3));
    f.platform.Frames(2);
    EXPECT_FALSE(f.Shown("GDPR")) << "asked only until agreed";
    EXPECT_TRUE(f.Shown("MenuBox"));
}

TEST(MenuPlay, DisagreeQuitsWithoutWriting) {
    MenuPlay f;
    f.Open("Menu", false);
    ASSERT_TRUE(f.Tap("DisagreeBtn"));
    EXPECT_TRUE(Application::quitRequested());
    // HasKey rather than GetInt, so that even a stored zero would count as written.
    EXPECT_FALSE(f.engine.prefs().HasKey("GDPR"));
}

TEST(MenuPlay, TheMainButtonsLeadToTheirScreens) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"IntroPress", "Intro"}, {"GamePress", "PilihPermainan"}, {"CreditsPress", "Credits"}};
    for (auto [button, scene] : rows) {
        SCOPED_TRACE(button);
        // A new app for each button, so no scene, sound or setting carries over from the row
        // before.
        MenuPlay f;
        f.Open("Menu");
        ASSERT_TRUE(f.Tap(button));
        EXPECT_TRUE(f.IsPlaying("sfx/button.wav"));
        EXPECT_TRUE(f.WaitFor(scene));
    }
}

TEST(MenuPlay, CreditsPagesTurnAndBackReturnsToTheMenu) {
    MenuPlay f;
    f.Open("Credits");
    auto button = [](const char* name) { return MenuPlay::Object(name).GetComponent<Button>(); };
    auto dot = [](const char* name) { return MenuPlay::Object(name).GetComponent<Image>(); };
    EXPECT_FALSE(button("PreviousScreen")->interactable) << "no page before the first";
    EXPECT_TRUE(button("NextScreen")->interactable);
    // Both reference colours are taken on the first page, where Icon0 is the current dot and Icon2
    // is not. After two turns they must have changed places.
    const Color faded = dot("Icon2")->color;
    const Color lit = dot("Icon0")->color;
    EXPECT_NE(faded, lit);
    ASSERT_TRUE(f.Tap("NextScreen"));
    f.platform.Seconds(1);
    ASSERT_TRUE(f.Tap("NextScreen"));
    f.platform.Seconds(1);
    // The dots keep one look: the current one lit, the others faded, none black.
    EXPECT_EQ(dot("Icon2")->color, lit);
    EXPECT_EQ(dot("Icon0")->color, faded);
    EXPECT_EQ(dot("Icon1")->color, faded);
    EXPECT_NE(lit, Color::black());
    EXPECT_FALSE(button("NextScreen")->interactable) << "no page after the last";
    EXPECT_TRUE(button("PreviousScreen")->interactable);
    // Tap reports only that the object was found, not that it reacted, so it is true for a
    // disabled button too.
    ASSERT_TRUE(f.Tap("NextScreen"));
    f.platform.Seconds(1);
    EXPECT_EQ(dot("Icon2")->color, lit) << "a press on the spent arrow changes nothing";
    ASSERT_TRUE(f.Tap("BackPress"));
    EXPECT_TRUE(f.WaitFor("Menu"));

    // A second visit, since the back button and the back key are separate ways out.
    ASSERT_TRUE(f.Tap("CreditsPress"));
    ASSERT_TRUE(f.WaitFor("Credits"));
    f.platform.Key(KeyCode::Escape);
    EXPECT_TRUE(f.WaitFor("Menu"));
}

// The corner balloon looks like something to press: it pops with a sound and comes back.
TEST(MenuPlay, TheCornerBalloonPopsAndComesBack) {
    MenuPlay f;
    f.Open("Menu");
    f.platform.Seconds(1);
    auto& balloon = f.The<CornerBalloon>();
    // Copied before the pop, because popping sets the scale itself to zero.
    const Vector3 rest = balloon.transform().localScale;
    f.audio().Clear();
    ASSERT_TRUE(f.Tap("CornerBalloon"));
    EXPECT_TRUE(balloon.popped());
    EXPECT_EQ(f.audio().StartCount("korek"), 1);
    EXPECT_EQ(balloon.transform().localScale.x, 0);
    // The popped balloon is shrunk but still active, so Tap finds it and the press really is sent.
    // The count staying at 1 shows that it was ignored.
    ASSERT_TRUE(f.Tap("CornerBalloon"));
    EXPECT_EQ(f.audio().StartCount("korek"), 1) << "nothing to pop while it is gone";
    // The pause, then the growing, then a tenth of a second of slack; checked any earlier, the
    // scale could still be short of its resting size.
    f.platform.Seconds(balloon.backAfter + CornerBalloon::kGrowSeconds + 0.1f);
    EXPECT_FALSE(balloon.popped());
    EXPECT_FLOAT_EQ(balloon.transform().localScale.x, rest.x);
    // A press beside it pops nothing.
    f.platform.Tap({Screen::width() * 0.5f, Screen::height() * 0.5f});
    EXPECT_FALSE(balloon.popped());
}

// The credits' page dots lie on a dark band of their own, so each dot, lit or not, stands out
// whatever the picture behind them.
TEST(MenuPlay, TheCreditsPageDotsStandOutOnTheirBand) {
    MenuPlay f;
    f.Open("Credits");
    f.platform.Seconds(1);
    // The weights add up to 1, so white gives 1 and black 0. On a black band a grey dot of 0.6
    // passes the check below, while one of 0.5 fails, as the gap must be larger than 0.5.
    auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    auto* band = f.Object("pageSelectionIcons").GetComponent<Image>();
    ASSERT_TRUE(band);
    // At this opacity at most a quarter of what shows through the band comes from the picture, so
    // the band's own colour can stand for the background.
    EXPECT_GE(band->color.a, 0.75f);
    // The first page has one lit and two faded dots, so both looks are measured without turning a
    // page.
    for (int i = 0; i < 3; ++i) {
        auto* dot = f.Object("Icon" + std::to_string(i)).GetComponent<Image>();
        ASSERT_TRUE(dot);
        EXPECT_GT(luminance(dot->color) - luminance(band->color), 0.5f) << "dot " << i;
    }
}
