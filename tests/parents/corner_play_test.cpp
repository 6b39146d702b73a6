// The parents' corner and the children's profiles on the real main menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/profile_keys.h"
#include "menus/menu_controller.h"
#include "menus/parental_gate.h"
#include "parents/parent_corner.h"
#include "play/menu_play_fixture.h"
#include "games/quiz/quiz_rules.h"
#include "tracing/data_manager.h"

using namespace engine;

namespace {

// Plays the menu by taps and frames, then checks both what is on the screen and what
// engine.prefs() holds. Where a test needs kept data it writes the keys first and opens the scene
// afterwards, so that the scene starts from them. OpenCorner() is the way into the corner and
// passes the gate with Answer(). engine.prefs() takes keys as they are stored, while PlayerPrefs
// and the game code work on the active child's keys.
struct CornerPlay : MenuPlay, ::testing::Test {
    MenuController& menu() { return The<MenuController>(); }
    // Reads the expected number from the gate at the time of the call, because a wrong answer
    // brings a new question. The wrong number is one higher, except that 99 becomes 98, as 100
    // would need a third digit.
    void Answer(bool right) {
        const int expected = menu().Gate->expected();
        const int typed = right ? expected : (expected == 99 ? 98 : expected + 1);
        // There is no key to confirm with: 27 is a tap on GateDigit2 and one on GateDigit7, and
        // the last digit settles it.
        for (char c : std::to_string(typed)) ASSERT_TRUE(Tap("GateDigit" + std::string(1, c)));
    }
    // Gives false when the button cannot be tapped or the corner does not show after the right
    // answer.
    bool OpenCorner() {
        if (!Tap("ParentPress")) return false;
        Answer(true);
        return Shown("ParentCorner");
    }
    // The third star of a letter on the progress page.
    std::string ThirdStar(int letter) {
        // The stars lie in one list, three to a letter: letter 0 has its third star at 2, letter 5
        // at 17.
        auto sprite = The<ParentCorner>().letterStars.at(letter * 3 + 2)->sprite;
        // A picture that is neither of the two gives "?", so it fails a check for "on" as well as
        // one for "off".
        return sprite == LoadSprite("ui/star_on.svg") ? "on" : sprite == LoadSprite("ui/star_off.svg") ? "off" : "?";
    }
};

TEST_F(CornerPlay, OnlyTheRightAnswerOpensTheCornerAndTheBackKeyClosesIt) {
    Open("Menu");
    ASSERT_TRUE(Tap("ParentPress"));
    EXPECT_TRUE(Shown("ParentalGate"));
    EXPECT_FALSE(Shown("ParentCorner"));
    Answer(false);
    EXPECT_FALSE(Shown("ParentCorner"));
    EXPECT_TRUE(Shown("ParentalGate")) << "a wrong answer brings a new question";
    ASSERT_TRUE(Tap("GateCloseBtn"));
    EXPECT_FALSE(Shown("ParentalGate"));
    EXPECT_FALSE(Shown("ParentCorner"));

    ASSERT_TRUE(OpenCorner());
    EXPECT_TRUE(Shown("ProgressPage"));
    EXPECT_FALSE(Shown("SettingsPage"));
    // The corner opens on the progress page, so that tab comes last; tapped first it would show no
    // change.
    for (const char* tab : {"ProfilesTab", "SettingsTab", "ProgressTab"}) {
        ASSERT_TRUE(Tap(tab));
        EXPECT_EQ(Shown("ProgressPage"), std::string(tab) == "ProgressTab") << tab;
        EXPECT_EQ(Shown("ProfilesPage"), std::string(tab) == "ProfilesTab") << tab;
        EXPECT_EQ(Shown("SettingsPage"), std::string(tab) == "SettingsTab") << tab;
    }
    platform.Key(KeyCode::Escape);
    platform.Frames(2);
    EXPECT_FALSE(Shown("ParentCorner"));
    EXPECT_FALSE(Shown("ExitBox")) << "the back key closed the corner, it did not ask about leaving";
}

TEST_F(CornerPlay, KeptSettingsAreAppliedAfterTheMenusStartAndTheOptionsBoxSavesThem) {
    // Written before the menu opens, because the settings are applied as it starts.
    for (auto [key, value] : {std::pair{"Setting-Language", 2}, {"Setting-Music", 0}, {"Setting-Effects", 0},
                              {"Setting-Voice", 0}, {"Setting-AllLetters", 1}})
        engine.prefs().SetInt(key, value);
    Open("Menu");
    EXPECT_EQ(root().noBahasa, Root::kEnglish);
    EXPECT_FALSE(root().soundOn);
    EXPECT_FALSE(root().effectsOn);
    EXPECT_FALSE(root().voiceOn);
    EXPECT_TRUE(root().allLettersOpen);
    EXPECT_FALSE(DataManager::IsShapeLocked(5)) << "every letter opens from the start";
    EXPECT_FALSE(music().isPlaying());

    // Both switches start from the stored values, so English turns to Indonesian and the music
    // goes from 0 to 1.
    ASSERT_TRUE(SwitchInOptions("FlagPress"));
    ASSERT_TRUE(SwitchInOptions("MusicButton"));
    EXPECT_EQ(engine.prefs().GetInt("Setting-Language"), Root::kIndonesian);
    EXPECT_EQ(engine.prefs().GetInt("Setting-Music"), 1);
    EXPECT_EQ(root().noBahasa, Root::kIndonesian) << "the reloaded menu applies what was saved";

    // In the corner a switch takes effect at once and is kept.
    ASSERT_TRUE(OpenCorner());
    ASSERT_TRUE(Tap("SettingsTab"));
    ASSERT_TRUE(Tap("SettingVoice"));
    EXPECT_TRUE(root().voiceOn);
    EXPECT_EQ(engine.prefs().GetInt("Setting-Voice"), 1);
    // No limit is stored at first. The button steps through 10, 20, 30 and 60, and the fifth tap
    // comes round to 0.
    for (int expected : {10, 20, 30, 60, 0}) {
        ASSERT_TRUE(Tap("SettingLimit"));
        EXPECT_EQ(engine.prefs().GetInt("Setting-DailyMinutes"), expected);
    }
}

TEST_F(CornerPlay, SwitchingChildShowsThatChildsProgressAndSettings) {
    engine.prefs().SetInt("Shape-huruf0-Stars", 3);
    // An animal is what makes a profile exist, so the second child is offered below and the third
    // is not.
    engine.prefs().SetInt("Profile1-Animal", 6);
    engine.prefs().SetInt("Child2.Setting-Language", 2);
    Open("Menu");
    ASSERT_TRUE(OpenCorner());
    EXPECT_EQ(ThirdStar(0), "on");

    // The children switch themselves on the menu, with no gate.
    ASSERT_TRUE(Tap("CornerCloseBtn"));
    ASSERT_TRUE(WaitFor("Menu", 3));
    ASSERT_TRUE(Tap("ProfilePress"));
    EXPECT_TRUE(Shown("Profile1"));
    EXPECT_FALSE(Shown("Profile2")) << "a child no parent made is not offered";
    ASSERT_TRUE(Tap("Profile1"));
    ASSERT_TRUE(WaitFor("Menu", 3));
    EXPECT_EQ(profiles::Active(engine.prefs()), 1);
    EXPECT_EQ(PictureOf("ProfilePress"), LoadSprite("ui/animal_frog.svg"));
    EXPECT_EQ(root().noBahasa, Root::kEnglish);
    // The 3 is still in the store under the plain key; PlayerPrefs now looks under the second
    // child's and falls back to 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf0-Stars", 0), 0);
    ASSERT_TRUE(OpenCorner());
    // The corner is opened anew, and its page must follow the child that is active now.
    EXPECT_EQ(ThirdStar(0), "off");
}

TEST_F(CornerPlay, TheAlbumAndTheGamesOfOneChildLeaveTheOtherAlone) {
    engine.prefs().SetInt("Shape-huruf0-Stars", 3);
    engine.prefs().SetInt("Shape-huruf1-isLocked", 0);
    engine.prefs().SetInt("BestScoreBalonHuruf", 5);
    engine.prefs().SetInt("Profile1-Animal", 2);
    Open("PilihHurufBesar");
    // Three stars for each of 26 letters make 78.
    EXPECT_EQ(TextOf("collectedStarsText"), "3/78");
    // A copy of the store, to show later that the second child's play wrote over none of it.
    const auto firstChild = engine.prefs().values();

    engine.prefs().SetInt("ActiveProfile", 1);
    Open("PilihHurufBesar");
    EXPECT_EQ(TextOf("collectedStarsText"), "0/78") << "the second child's album is its own";
    // The result is the best score after recording. The first child's 5 would have come back here
    // if both shared a key.
    EXPECT_EQ(quiz::RecordBestScore("BestScoreBalonHuruf", 2), 2);
    DataManager::SaveShapeLockedStatus(1, false);
    // The active profile is left out because the test changed it itself. A key that vanished makes
    // at() throw, so a loss fails as well as a change.
    for (const auto& [key, value] : firstChild)
        if (key != "ActiveProfile") {
            EXPECT_EQ(engine.prefs().values().at(key), value) << key;
        }
    EXPECT_EQ(engine.prefs().GetInt("Child2.BestScoreBalonHuruf"), 2);

    engine.prefs().SetInt("ActiveProfile", 0);
    Open("PilihHurufBesar");
    EXPECT_EQ(TextOf("collectedStarsText"), "3/78");
    // Back with the first child, a score of 1 does not beat the kept 5.
    EXPECT_EQ(quiz::RecordBestScore("BestScoreBalonHuruf", 1), 5);
}

TEST_F(CornerPlay, TheBackupGoesOutAndComesBackThroughThePlatformsFiles) {
    std::string offered, name;
    std::function<void(const std::string&)> picked;
    // The two hooks take the place of the platform's file dialogs: this one keeps the offered
    // bytes, the next keeps the callback, so the test decides when a file is picked and what is in
    // it.
    engine.appHooks().offerFile = [&](const std::string& file, const std::string& bytes) {
        name = file;
        offered = bytes;
    };
    engine.appHooks().pickFile = [&](std::function<void(const std::string&)> done) { picked = std::move(done); };
    engine.prefs().SetInt("Shape-huruf0-Stars", 3);
    engine.prefs().SetInt("Child2.BestScoreMenjodohkan", 4);
    Open("Menu");
    ASSERT_TRUE(OpenCorner());
    ASSERT_TRUE(Tap("ProfilesTab"));
    ASSERT_TRUE(Tap("ExportBtn"));
    EXPECT_EQ(name, "abjad-backup.txt");
    // The state at the time of the export, which the restore at the end has to reach again.
    const auto saved = engine.prefs().values();

    engine.prefs().SetInt("Shape-huruf0-Stars", 1);
    engine.prefs().SetInt("Child3.Shape-huruf4-Stars", 2);
    // Differs from the backup in two ways, a lowered value and an added key of a third child.
    const auto changed = engine.prefs().values();
    // A damaged file: refused with no question, nothing changed.
    ASSERT_TRUE(Tap("ImportBtn"));
    ASSERT_TRUE(picked);
    // Half of the text has lost its closing line, so it fails the check before any question is
    // asked.
    picked(offered.substr(0, offered.size() / 2));
    platform.Frames(2);
    EXPECT_FALSE(Shown("ConfirmBox"));
    EXPECT_EQ(engine.prefs().values(), changed);

    // The whole file, and a "no": still nothing changed; a "yes" restores the backup.
    ASSERT_TRUE(Tap("ImportBtn"));
    picked(offered);
    platform.Frames(2);
    ASSERT_TRUE(Shown("ConfirmBox"));
    ASSERT_TRUE(Tap("ConfirmNo"));
    EXPECT_EQ(engine.prefs().values(), changed);
    // After a "no" the choice starts over: the button is tapped and the file picked again.
    ASSERT_TRUE(Tap("ImportBtn"));
    picked(offered);
    platform.Frames(2);
    ASSERT_TRUE(Tap("ConfirmYes"));
    // Equal maps mean that the third child's key, added after the export, is gone too.
    EXPECT_EQ(engine.prefs().values(), saved);
}

TEST_F(CornerPlay, AParentTypesAFirstNameOfAtMostTwelveLetters) {
    Open("Menu");
    ASSERT_TRUE(OpenCorner());
    ASSERT_TRUE(Tap("ProfilesTab"));
    ASSERT_TRUE(Tap("NameBtn1"));
    ASSERT_TRUE(Shown("NameBox"));
    // Eight taps give six characters: the leading space and the second of the two in the middle
    // are ignored. Letters are small except at the start and after a space.
    for (const char* key : {"NameSpace", "NameKeyS", "NameKeyA", "NameKeyR", "NameKeyI", "NameSpace", "NameSpace", "NameKeyA"})
        ASSERT_TRUE(Tap(key)) << key;
    EXPECT_EQ(TextOf("NameTyped"), "Sari A") << "no space first or twice, a capital after a space";
    // Takes off the "A" and the space, leaving "Sari". Of the ten taps that follow, eight fill up
    // to twelve and two have no effect.
    ASSERT_TRUE(Tap("NameDelete"));
    ASSERT_TRUE(Tap("NameDelete"));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Tap("NameKeyN"));
    EXPECT_EQ(TextOf("NameTyped"), "Sarinnnnnnnn") << "twelve letters at most";
    ASSERT_TRUE(Tap("NameDone"));
    EXPECT_FALSE(Shown("NameBox"));
    EXPECT_EQ(engine.prefs().GetString("Profile1-Name"), "Sarinnnnnnnn");
    EXPECT_TRUE(engine.prefs().HasKey("Profile1-Animal")) << "naming a child makes it";
    EXPECT_EQ(TextOf("Name1"), "Sarinnnnnnnn");
}

TEST_F(CornerPlay, ResetRemovesOneChildsProgressOnlyAfterTheConfirmation) {
    engine.prefs().SetInt("Shape-huruf0-Stars", 3);
    engine.prefs().SetInt("BestScoreMenjodohkan", 9);
    engine.prefs().SetInt("Setting-Music", 0);
    engine.prefs().SetInt("Played-20270105", 300);
    // The same letter for another child, to show that the reset keeps to the chosen one.
    engine.prefs().SetInt("Child2.Shape-huruf0-Stars", 2);
    Open("Menu");
    ASSERT_TRUE(OpenCorner());
    ASSERT_TRUE(Tap("ProfilesTab"));
    ASSERT_TRUE(Tap("ResetBtn"));
    ASSERT_TRUE(Shown("ConfirmBox"));
    // The question names 3 stars, the first child's own, and not 5 with the second child's 2
    // added.
    EXPECT_NE(TextOf("ConfirmText").find("3 bintang"), std::string::npos) << TextOf("ConfirmText");
    ASSERT_TRUE(Tap("ConfirmNo"));
    EXPECT_EQ(engine.prefs().GetInt("Shape-huruf0-Stars"), 3);

    ASSERT_TRUE(Tap("ResetBtn"));
    ASSERT_TRUE(Tap("ConfirmYes"));
    EXPECT_FALSE(engine.prefs().HasKey("Shape-huruf0-Stars"));
    EXPECT_FALSE(engine.prefs().HasKey("BestScoreMenjodohkan"));
    // The fallback is 1, so the expected 0 can only come from a key that is still there.
    EXPECT_EQ(engine.prefs().GetInt("Setting-Music", 1), 0) << "the parent's settings stay";
    EXPECT_EQ(engine.prefs().GetInt("Played-20270105"), 300) << "and so does the day's play time";
    EXPECT_EQ(engine.prefs().GetInt("Child2.Shape-huruf0-Stars"), 2);
    EXPECT_EQ(engine.prefs().GetInt("GDPR"), 123);
}

}  // namespace
