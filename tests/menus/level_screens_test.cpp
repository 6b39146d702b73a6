// Tests of the level list and the generic level screen.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/game_controller.h"
#include "menus/level_controller.h"
#include "menus_fixture.h"

using namespace engine;

namespace {

// Tests the level list and the level screen it leads to, joined by the root's level number,
// tingkat. The list writes numbers on its buttons, locks those past the third, and a press turns
// the label into tingkat and into the scene name "Game" plus that number. The level screen shows
// tingkat and the mistake count from the root, and its praise box, end panel and back key lead on
// to another scene. Both screens are built from bare objects, and scene changes are checked after
// the one-second fade.
void BuildLevels() {
    auto& list = GameObject::Create("LevelController").AddComponent<LevelController>();
    list.levelIcons = {LoadSprite("ui/lock.svg"), LoadSprite("ui/level_dot_on.svg")};
    for (int i = 0; i < 6; ++i) {
        auto& go = GameObject::Create("levelButtons" + std::to_string(i));
        go.AddComponent<RectTransform>();
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        auto& label = GameObject::Create("Label", &go.transform()).AddComponent<Text>();
        // The placeholder text and the unusual colour make it visible that the controller writes
        // the number but leaves the colour of open labels alone.
        label.text = "?";
        label.color = Color::blue();
        list.levelButtons.push_back(b);
    }
}

void BuildLevelScreen() {
    auto& game = GameObject::Create("GameController").AddComponent<GameController>();
    game.lvShow = GameObject::Create("lvShow").AddComponent<Text>();
    game.scoreShow = GameObject::Create("scoreShow").AddComponent<Text>();
    auto& anim = GameObject::Create("AnimBox");
    // Both boxes start switched off, so finding one by name later is taken as the sign that it was
    // shown. The controller holds references and needs no lookup to switch them on.
    anim.SetActive(false);
    game.AnimBox = anim;
    auto& end = GameObject::Create("EndBox");
    end.SetActive(false);
    game.EndBox = end;
}

struct LevelScreens : MenusFixture, ::testing::Test {
    LevelScreens() {
        Scene("Levels", BuildLevels);
        for (const char* s : {"Game1", "Game2", "Game3"}) Scene(s, BuildLevelScreen);
        Scene("Menu");
        engine.Boot("Levels");
        platform.Frames(1);
    }
    // The index counts from 0 while the label counts from 1, so button(1) is level 2.
    Button& button(int i) { return *GameObject::Find(("levelButtons" + std::to_string(i)).c_str())->GetComponent<Button>(); }
    Text& label(int i) { return *button(i).GetComponentInChildren<Text>(); }
    GameController& game() { return *FindObjectOfType<GameController>(); }
};

}  // namespace

TEST_F(LevelScreens, ThreeLevelsAreOpenAndTheRestLockedWithInvisibleLabels) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool open = i < 3;
        EXPECT_EQ(label(i).text, std::to_string(i + 1));
        EXPECT_EQ(button(i).interactable, open);
        EXPECT_EQ(button(i).GetComponent<Image>()->sprite, LoadSprite(open ? "ui/level_dot_on.svg" : "ui/lock.svg"));
        // A locked label still carries its number; full transparency is what hides it.
        EXPECT_EQ(label(i).color, open ? Color::blue() : Color(0, 0, 0, 0)) << "open labels keep their colour";
    }
}

TEST_F(LevelScreens, ALevelButtonSetsTheLevelAndLoadsItsScene) {
    root().ChangeMusic(0);
    // The label "2" of this button gives both the level 2 and the scene Game2.
    FindObjectOfType<LevelController>()->levelPress(&button(1));
    EXPECT_EQ(root().tingkat, 2);
    EXPECT_TRUE(IsPlaying("sfx/button.wav"));
    EXPECT_EQ(MusicPiece(), "music/game.wav");
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Game2");
}

TEST_F(LevelScreens, AButtonWithoutANumberIsRefusedWithAWarning) {
    // Replaces the "1" that the list wrote when it started.
    label(0).text = "dua";
    FindObjectOfType<LevelController>()->levelPress(&button(0));
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_TRUE(log.Contains("LevelController: level button label 'dua' is not a number"));
    // Waits out a full fade, so a load started by mistake would show up in the next check.
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Levels");
}

TEST_F(LevelScreens, TheLevelScreenCountsMistakesPraisesAndReloadsLevelOne) {
    root().tingkat = 3;
    // Set before the load, to show that the level screen displays the running count and does not
    // reset it at its start.
    root().kesalahan = 2;
    SceneManager::LoadScene("Game3");
    platform.Frames(2);
    EXPECT_EQ(GameObject::Find("lvShow")->GetComponent<Text>()->text, "Level 3");
    EXPECT_EQ(GameObject::Find("scoreShow")->GetComponent<Text>()->text, "Kesalahan : 2");
    game().TambahKesalahan();
    EXPECT_EQ(root().kesalahan, 3);
    EXPECT_EQ(GameObject::Find("scoreShow")->GetComponent<Text>()->text, "Kesalahan : 3");

    // ShowAnimBox is a coroutine, so its wait passes just while the platform's time is moved on.
    game().StartCoroutine(game().ShowAnimBox());
    EXPECT_NE(GameObject::Find("AnimBox"), nullptr);
    platform.Seconds(1.9f);
    EXPECT_EQ(active(), "Game3");
    // That makes 3.1 seconds in all, just past two of praise and one of fade; at 1.9 the level was
    // still showing.
    platform.Seconds(1.2f);
    EXPECT_EQ(active(), "Game1") << "two seconds of praise, then the one-second fade";
    EXPECT_EQ(root().tingkat, 3) << "the praise box does not reset the level";
}

TEST_F(LevelScreens, EndPanelButtonsResetThePlayStateAndLeave) {
    SceneManager::LoadScene("Game2");
    platform.Frames(2);
    game().ShowEndBox();
    EXPECT_NE(GameObject::Find("EndBox"), nullptr);
    root().tingkat = 5;
    game().EndBoxContinuePress();
    EXPECT_EQ(root().tingkat, 1);
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Game1");

    // The panel now belongs to a new controller in Game1, and its menu button works without the
    // panel having been opened there.
    root().ChangeMusic(1);
    root().tingkat = 5;
    game().EndBoxMenuPress();
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_EQ(MusicPiece(), "music/menu.wav");
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");
}

TEST_F(LevelScreens, BackFromALevelKeepsTheMusicAndGoesHome) {
    SceneManager::LoadScene("Game1");
    platform.Frames(2);
    root().ChangeMusic(1);
    root().kesalahan = 4;
    game().BackPress();
    EXPECT_EQ(root().kesalahan, 0);
    // Both this and EndBoxMenuPress lead to the menu, but here the game piece stays on.
    EXPECT_EQ(MusicPiece(), "music/game.wav");
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "Menu");
}
