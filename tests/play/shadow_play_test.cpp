// Whole games of the shadow scene from the game selection: ten questions by dragging, the end
// panel, the question sounds across loads, and the ways out.
#include <gtest/gtest.h>

#include "shadow_play_fixture.h"

namespace {

struct GameCase {
    std::vector<int> wrongFirst;  // wrong drops before the right one, by question
    int score;
    const char* stars;
};

class ShadowGame : public ShadowPlay, public testing::TestWithParam<GameCase> {};

TEST_P(ShadowGame, TenQuestionsToTheEndPanel) {
    const GameCase c = GetParam();
    ASSERT_TRUE(Enter(2024));
    EXPECT_TRUE(MusicIs("music/game.wav"));
    for (int q = 1; q <= 10 && !HasFatalFailure(); ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(TextOf("lvShow"), "Level " + std::to_string(q));
        EXPECT_EQ(TextOf("SoalText"), "Tariklah Gambar Berawalan Huruf " + AskedLetter() + "  Ke Dalam Bayangan");
        EXPECT_EQ(PictureOf("dropObject"), PictureOf(AnswerName(true)));
        const int wrong = q - 1 < static_cast<int>(c.wrongFirst.size()) ? c.wrongFirst[q - 1] : 0;
        for (int k = 0; k < wrong; ++k) Answer(false);
        Answer(true);
        if (q < 10) {
            ASSERT_TRUE(WaitForNextQuestion());
        }
    }
    platform.Frames(2);
    EXPECT_EQ(root().tingkat, 11);
    EXPECT_TRUE(game().EndBox->activeSelf());
    EXPECT_EQ(TextOf("EndScore"), " " + std::to_string(c.score));
    EXPECT_EQ(TextOf("EndBest"), " " + std::to_string(c.score));
    EXPECT_EQ(game().Bintang->currentState(), c.stars);
    EXPECT_EQ(engine.prefs().GetInt("BestScoreBayanganHuruf", -1), c.score);
    platform.Seconds(3);
    EXPECT_EQ(active(), "GameBayanganHuruf");
    EXPECT_TRUE(game().EndBox->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Games, ShadowGame,
                         testing::Values(GameCase{{}, 100, "Bintang3"}, GameCase{{2}, 96, "Bintang3"},
                                         GameCase{{3, 0, 4, 0, 0, 0, 0, 0, 0, 8}, 70, "Bintang2"}));

TEST(ShadowGame, AnEqualScoreKeepsTheStoredBestAndContinueStartsAgain) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(7));
    f.engine.prefs().SetInt("BestScoreBayanganHuruf", 100);
    f.PlayGame({1});
    EXPECT_EQ(f.TextOf("EndScore"), " 98");
    EXPECT_EQ(f.TextOf("EndBest"), " 100");
    EXPECT_EQ(f.engine.prefs().GetInt("BestScoreBayanganHuruf", -1), 100);

    const std::vector<int> old = *f.root().noAcakGambar;
    f.audio().Clear();
    ASSERT_TRUE(f.Tap("EndBoxContinuePress"));
    ASSERT_TRUE(f.WaitFor("GameBayanganHuruf"));
    EXPECT_NE(*f.root().noAcakGambar, old);
    EXPECT_EQ(f.TextOf("lvShow"), "Level 1");
    EXPECT_EQ(f.TextOf("scoreShow"), "Kesalahan : 0");
    EXPECT_FALSE(f.game().EndBox->activeSelf());
    EXPECT_EQ(f.audio().StartCount("bayangan"), 1);  // the new game's first question has the long form
}

// The long form marks itself heard only when it has run to its end: a first question answered
// sooner leaves the next question the long form again.
TEST(ShadowGame, TheLongFormRepeatsUntilItHasBeenHeardToTheEnd) {
    struct Case {
        float waitBeforeAnswer;
        int longForms;  // "bayangan" starts over the first two questions
    };
    for (Case c : {Case{0.5f, 2}, {4.6f, 1}}) {
        SCOPED_TRACE(c.waitBeforeAnswer);
        ShadowPlay f;
        ASSERT_TRUE(f.Enter(11));
        f.platform.Seconds(c.waitBeforeAnswer);
        f.Answer(true);
        ASSERT_TRUE(f.WaitForNextQuestion());
        f.platform.Seconds(5);
        EXPECT_EQ(f.audio().StartCount("bayangan"), c.longForms);
        EXPECT_GE(f.audio().StartCount("huruf_" + f.AskedLetter()), 1);
    }
}

TEST(ShadowGame, TheSpeakerDuringTheQuestionSoundDoesNothing) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(12));
    f.platform.Seconds(1);
    ASSERT_TRUE(f.Tap("TombolSpeakerQuestion"));
    f.platform.Seconds(4);
    EXPECT_EQ(f.audio().StartCount("bayangan"), 1);
    EXPECT_EQ(f.audio().StartCount("huruf_" + f.AskedLetter()), 1);
    ASSERT_TRUE(f.Tap("TombolSpeakerQuestion"));  // after it: the letter only
    f.platform.Seconds(1);
    EXPECT_EQ(f.audio().StartCount("bayangan"), 1);
    EXPECT_EQ(f.audio().StartCount("huruf_" + f.AskedLetter()), 2);
}

// Leaving while the praise waits: the praise must not follow with the next question.
class ShadowLeaving : public ShadowPlay, public testing::TestWithParam<const char*> {};

TEST_P(ShadowLeaving, DuringThePraiseStillEndsAtGameSelection) {
    const std::string way = GetParam();
    ASSERT_TRUE(Enter(13));
    Answer(true);
    ASSERT_TRUE(game().AnimBox->activeSelf());
    platform.Seconds(0.6f);
    if (way == "escape")
        platform.Key(engine::KeyCode::Escape);
    else
        ASSERT_TRUE(Tap(way));
    EXPECT_TRUE(MusicIs("music/menu.wav"));
    platform.Seconds(4);
    EXPECT_EQ(active(), "PilihPermainan");
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_EQ(root().kesalahan, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShadowLeaving, testing::Values("BackPress", "escape"));

TEST(ShadowGame, TheEndPanelMenuLeadsToGameSelection) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(14));
    f.PlayGame({});
    f.audio().Clear();
    ASSERT_TRUE(f.Tap("EndBoxMenuPress"));
    EXPECT_EQ(f.audio().StartCount("button"), 1);
    EXPECT_TRUE(f.WaitFor("PilihPermainan"));
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    EXPECT_EQ(f.root().tingkat, 1);
}

}  // namespace
