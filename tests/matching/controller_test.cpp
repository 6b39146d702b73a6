// The matching controller: level start, wrong moves, the end box's score, best and stars, buttons.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace {

// The board with a star animator on the end box that remembers every state asked for.
struct EndFixture : BoardFixture {
    std::vector<std::string> requested;
    // Needs the loaded scene, since the stars hang below the end box: call it after Start and
    // before ShowEndBox.
    void AddStars() {
        auto& stars = engine::GameObject::Create("Bintang", &ctrl().EndBox->transform());
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Kosong");
        // States without any clips are enough, as the tests read only the name of the current
        // state.
        for (const char* s : {"Bintang1", "Bintang2", "Bintang3"}) controller->AddState(s);
        auto& animator = stars.AddComponent<engine::Animator>();
        animator.controller = controller;
        ctrl().Bintang = animator;
    }
};

// The number of wrong moves, and the score and stars it must lead to.
struct ScoreCase {
    int kesalahan;
    int score;
    const char* stars;  // what the stars show: the state asked for last
};

class EndBoxScore : public EndFixture, public testing::TestWithParam<ScoreCase> {};

TEST_P(EndBoxScore, FollowsTheWrongMoves) {
    const ScoreCase c = GetParam();
    // The end box appears when the level after the tenth has been set already, so the board starts
    // at 10 and is then moved to 11 by hand.
    Start(10, c.kesalahan);
    AddStars();
    root().tingkat = 11;
    // Drops the sounds of the start, so that only those of the end box are counted.
    audio().Clear();
    ctrl().ShowEndBox();
    // Each wrong move costs 2 of 100 points, and the score does not fall below 5: 14 moves give 72
    // and 47 give 6, while 48 would give 4 and is raised to 5.
    EXPECT_EQ(ctrl().totalSkor, c.score);
    EXPECT_EQ(ctrl().EndScore->text, " " + std::to_string(c.score));
    EXPECT_TRUE(ctrl().EndBox->activeSelf());
    EXPECT_EQ(audio().StartCount("komplit"), 1);
    EXPECT_EQ(ctrl().Bintang->currentState(), c.stars);
}

// The cases sit on both sides of each limit. Scores go in steps of two, so 72 and 70 are
// neighbours: 72 still has three stars and 70 has two. In the same way 52 has two and 50 has one.
INSTANTIATE_TEST_SUITE_P(Scores, EndBoxScore,
                         testing::Values(ScoreCase{0, 100, "Bintang3"}, ScoreCase{14, 72, "Bintang3"},
                                         ScoreCase{15, 70, "Bintang2"},  // asks for three, then two
                                         ScoreCase{16, 68, "Bintang2"}, ScoreCase{24, 52, "Bintang2"},
                                         ScoreCase{25, 50, "Bintang1"}, ScoreCase{47, 6, "Bintang1"},
                                         ScoreCase{48, 5, "Bintang1"}, ScoreCase{200, 5, "Bintang1"}));

// The best score before the game, the wrong moves of this one, the best to be shown, and whether
// it must be stored.
struct BestCase {
    int stored;  // -1: no key
    int kesalahan;
    int shown;
    bool written;
};

class BestScore : public EndFixture, public testing::TestWithParam<BestCase> {};

TEST_P(BestScore, IsWrittenOnlyWhenBeaten) {
    const BestCase c = GetParam();
    Start(10, c.kesalahan);
    // Removed first, so that the case without a key really starts without one.
    engine.prefs().DeleteKey("BestScoreMenjodohkan");
    if (c.stored >= 0) engine.prefs().SetInt("BestScoreMenjodohkan", c.stored);
    ctrl().ShowEndBox();
    EXPECT_EQ(ctrl().EndBest->text, " " + std::to_string(c.shown));
    // The key may exist only if it was there before or the score was written: showing the best
    // must not create it.
    ASSERT_EQ(engine.prefs().HasKey("BestScoreMenjodohkan"), c.stored >= 0 || c.written);
    EXPECT_EQ(engine.prefs().GetInt("BestScoreMenjodohkan", -1), c.written ? ctrl().totalSkor : c.stored);
}

// By the rule of 2 points a move, 5 wrong moves give 90, which equals the stored 90, and 10 give
// 80, which is below 95. Both leave the stored value alone.
INSTANTIATE_TEST_SUITE_P(Rules, BestScore,
                         testing::Values(BestCase{-1, 0, 100, true},    // absent reads 0
                                         BestCase{80, 0, 100, true},    // beaten
                                         BestCase{90, 5, 90, false},    // equal: left alone
                                         BestCase{95, 10, 95, false},   // lower: the stored one is shown
                                         BestCase{150, 0, 150, false}));  // above any reachable score: kept

TEST(LevelStart, ShowsLevelWrongMovesAndDots) {
    BoardFixture f;
    f.engine.Boot(BoardFixture::kScene);
    // The values go in before the first frame, in which the controller fills its texts and dots.
    f.root().tingkat = 3;
    f.root().kesalahan = 4;
    f.root().terpasang = 1;
    f.platform.Frames(1);
    EXPECT_EQ(f.ctrl().lvShow->text, "Level 3");
    EXPECT_EQ(f.ctrl().scoreShow->text, "Kesalahan : 4");
    // The dots up to and including the current level are lit: at level 3 these are 0, 1 and 2.
    for (int d = 0; d < 10; ++d) EXPECT_EQ(f.ctrl().buletanObject[d]->activeSelf(), d < 3) << d;
}

TEST(LevelStart, TheIntroductionPlaysOncePerGame) {
    BoardFixture f;
    // Boots without Start, which would set terpasang to 1 and so keep the introduction from
    // playing.
    f.engine.Boot(BoardFixture::kScene);
    f.platform.Frames(1);
    EXPECT_EQ(f.audio().StartCount("menjodohkan"), 1);
    EXPECT_EQ(f.root().terpasang, 1);
    // A level after the first: the scene loads anew without the introduction.
    f.root().tingkat = 2;
    // The root keeps terpasang at 1 across the load, and that is what holds the introduction back.
    engine::SceneManager::LoadScene(BoardFixture::kScene);
    f.platform.Frames(2);
    EXPECT_EQ(f.audio().StartCount("menjodohkan"), 1);
    // Back to the game selection and in again: a new game, introduced again.
    f.ctrl().BackPress();
    // Leaving takes some time, so the new scene is awaited and asserted before the board is loaded
    // again.
    f.platform.Seconds(2);
    ASSERT_EQ(f.active(), "PilihPermainan");
    engine::SceneManager::LoadScene(BoardFixture::kScene);
    f.platform.Frames(2);
    EXPECT_EQ(f.audio().StartCount("menjodohkan"), 2);
}

TEST(WrongMove, SoundsBlinksAndCounts) {
    BoardFixture f;
    f.Start(2, 6);
    // The box and a later sibling hang below the same parent. Without the second one the box would
    // be last from the beginning, and the check of its place would prove nothing.
    auto& blinkBox = engine::GameObject::Create("BlinkBox", &f.ctrl().AnimBox->transform().root());
    engine::GameObject::Create("Later", &f.ctrl().AnimBox->transform().root());
    f.ctrl().BlinkBox = blinkBox;
    f.ctrl().TambahKesalahan();
    EXPECT_EQ(f.audio().StartCount("salah"), 1);
    EXPECT_EQ(f.root().kesalahan, 7);
    EXPECT_EQ(f.ctrl().scoreShow->text, "Kesalahan : 7");
    // The wrong move brings the box to the end of its siblings, here from index 0 to index 1.
    EXPECT_EQ(blinkBox.transform().GetSiblingIndex(), blinkBox.transform().parent()->childCount() - 1);
}

TEST(Buttons, HelpClicksAndSpeaksTheInstruction) {
    BoardFixture f;
    f.Start();
    f.audio().Clear();
    f.ctrl().HelpPress();
    // The list is in order of starting: the click comes first, then the spoken instruction.
    EXPECT_EQ(f.audio().Started(), (std::vector<std::string>{"button", "menjodohkan"}));
}

// A button as a pointer to the controller's method, the scene it must lead to, and whether it must
// bring a new question order.
struct WayOut {
    const char* name;
    void (MenjodohkanGameController::*press)();
    const char* scene;
    bool newOrder;
};

class Leaving : public BoardFixture, public testing::TestWithParam<WayOut> {};

TEST_P(Leaving, ResetsThePlayState) {
    // The state after a finished game, level 11 with 9 wrong moves, so that every reset is
    // visible.
    Start(11, 9);
    // A copy, because the press may replace the order in the root.
    const auto order = *root().noAcakGambar;
    (ctrl().*GetParam().press)();
    // Checked right after the press, before any frame runs: the reset happens at once, while the
    // change of scene comes later.
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_EQ(root().kesalahan, 0);
    // Back to 0, so that the next game is introduced again.
    EXPECT_EQ(root().terpasang, 0);
    EXPECT_EQ(*root().noAcakGambar != order, GetParam().newOrder);
    EXPECT_EQ(audio().StartCount("button"), 1);
    platform.Seconds(2);
    EXPECT_EQ(active(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Leaving,
    testing::Values(WayOut{"Back", &MenjodohkanGameController::BackPress, "PilihPermainan", false},
                    WayOut{"Menu", &MenjodohkanGameController::EndBoxMenuPress, "PilihPermainan", false},
                    WayOut{"Continue", &MenjodohkanGameController::EndBoxContinuePress, "GameMenjodohkan", true}),
    [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST(Buttons, TheBackKeyLeavesToTheGameSelection) {
    BoardFixture f;
    f.Start(5, 2);
    // Goes in by the platform's keyboard and not by a call of BackPress, so the reading of the key
    // is covered as well.
    f.platform.Key(engine::KeyCode::Escape);
    f.platform.Seconds(2);
    EXPECT_EQ(f.active(), "PilihPermainan");
    EXPECT_EQ(f.root().tingkat, 1);
}

}  // namespace
