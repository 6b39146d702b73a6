// Whole games of the balloon scene: ten scene loads through the fader, the end panel and its ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "games/balloon/balloon_fixture.h"

namespace {

// The entries run 1 to 30 in ascending order, so a test can swap a few and still know which value
// sits at which index.
std::vector<int> Ordered() {
    std::vector<int> v(30);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// Right answers come first and wrong ones fill the rest, so Pattern(4) is four right then six
// wrong. `correct` must stay within 0 to 10, as the fill would otherwise write outside the ten
// entries.
std::vector<bool> Pattern(int correct) {
    std::vector<bool> out(10, false);
    std::fill(out.begin(), out.begin() + correct, true);
    return out;
}

struct EndCase {
    int correct;
    // Best score put in the preferences before the game is played; `best` is what must be shown
    // and stored afterwards, the larger of this and `score`.
    int storedBest;
    int score;
    int best;
    const char* stars;
};

class BalloonEndPanel : public BalloonFixture, public testing::TestWithParam<EndCase> {};

TEST_P(BalloonEndPanel, ScoresBestAndStars) {
    const EndCase c = GetParam();
    StartSeeded(1234);
    // Written after the start and before the first answer, so the value is in place when the tenth
    // answer settles the best score. A case with 0 still creates the key, unlike the test below
    // that deletes it.
    engine.prefs().SetInt("BestScoreBalonHuruf", c.storedBest);
    Play(Pattern(c.correct));
    platform.Frames(1);

    EXPECT_TRUE(game().EndBox->activeSelf());
    EXPECT_EQ(active(), "GameBalonHuruf");
    // The level starts at 1 and each answer adds one, so ten answers leave 11, one past the last
    // question.
    EXPECT_EQ(root().tingkat, 11);
    EXPECT_EQ(root().kebenaran, c.correct);
    // Each right answer is worth ten points: 7 right give 70.
    EXPECT_EQ(game().totalSkor(), c.score);
    EXPECT_EQ(game().EndScore->text, " " + std::to_string(c.score));
    EXPECT_EQ(game().EndBest->text, " " + std::to_string(c.best));
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine.prefs().GetInt("BestScoreBalonHuruf", -1), c.best);
    EXPECT_EQ(game().Bintang->currentState(), c.stars);
    EXPECT_GE(audio().StartCount("komplit"), 1);

    // The panel stays: no reload follows the tenth answer.
    platform.Seconds(4);
    // A reload would show here, because a freshly loaded scene starts with EndBox inactive.
    EXPECT_TRUE(game().EndBox->activeSelf());
}

// The rows sit on both sides of each star limit: 80 still earns three stars, 70 and 60 earn two,
// 50 and 0 earn one. The stored bests cover one that is beaten (50 by 70), one that is kept (90
// over 60) and one that is equalled (100).
INSTANTIATE_TEST_SUITE_P(Games, BalloonEndPanel,
                         testing::Values(EndCase{10, 0, 100, 100, "Bintang3"},  // all right
                                         EndCase{8, 0, 80, 80, "Bintang3"},
                                         EndCase{7, 50, 70, 70, "Bintang2"},  // 70 asks for three, then two
                                         EndCase{6, 90, 60, 90, "Bintang2"},  // a better stored best stays
                                         EndCase{5, 0, 50, 50, "Bintang1"},
                                         EndCase{0, 0, 0, 0, "Bintang1"},
                                         EndCase{10, 100, 100, 100, "Bintang3"}));

// With no stored best, a score of 0 is shown as the best but is not saved, so the key must still
// be missing after the game.
TEST(BalloonGame, NoneRightLeavesAnAbsentBestUnwritten) {
    BalloonFixture f;
    f.StartSeeded(99);
    f.engine.prefs().DeleteKey("BestScoreBalonHuruf");
    f.Play(Pattern(0));
    f.platform.Frames(1);
    EXPECT_EQ(f.game().EndBest->text, " 0");
    EXPECT_FALSE(f.engine.prefs().HasKey("BestScoreBalonHuruf"));
    EXPECT_EQ(f.root().kesalahan, 9);  // the tenth wrong answer is not counted
}

// Nine of the ten questions are answered. Before each answer the labels are compared with counts
// kept by the test itself, which shows that the totals outlive the scene load between questions.
TEST(BalloonGame, StateCarriesAcrossTheTenLoads) {
    BalloonFixture f;
    f.StartSeeded(7);
    // Six right and three wrong, mixed so that both counts grow at different moments.
    const std::vector<bool> answers{true, false, true, true, false, false, true, true, true};
    int right = 0, wrong = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        // Fetched again on every pass, since the next question arrives with a scene load that
        // replaces the controller; a reference kept from the previous pass would be stale.
        auto& g = f.game();
        EXPECT_EQ(g.lvShow->text, std::to_string(n) + "/10");
        EXPECT_EQ(g.benarShow->text, "Benar : " + std::to_string(right));
        EXPECT_EQ(g.salahShow->text, "Salah : " + std::to_string(wrong));
        EXPECT_EQ(g.scoreShow->text, "Kesalahan : " + std::to_string(wrong));
        EXPECT_EQ(g.soalShow->text, "Yang Manakah Huruf " + f.ExpectedLetter() + "?");
        // One dot is lit for each question reached: on question 3, dots 0 to 2 are active and 3 to
        // 9 are not.
        for (int d = 0; d < 10; ++d) EXPECT_EQ(g.buletanObject[d]->activeSelf(), d < n) << "dot " << d;
        EXPECT_FALSE(g.Penutup->activeSelf());
        f.Answer(answers[i]);
        (answers[i] ? right : wrong)++;
        // Fatal on failure, because later passes would otherwise compare the old question with the
        // new counts.
        ASSERT_TRUE(f.WaitForNextQuestion()) << "question " << n;
    }
    EXPECT_EQ(f.root().tingkat, 10);
    EXPECT_EQ(f.root().kebenaran, right);
    EXPECT_EQ(f.root().kesalahan, wrong);
}

// The first question takes the entry at index 1. With 5 at the front and 2 behind it, the game
// must ask for B, not E, and offer the four pictures from B on.
TEST(BalloonGame, TheFirstEntryOfTheOrderIsNeverAsked) {
    BalloonFixture f;
    std::vector<int> order = Ordered();
    std::swap(order[0], order[4]);  // 5 (E) first, then 2 (B)
    f.Start(order);
    EXPECT_EQ(f.game().namaTebakan(), "B");
    EXPECT_EQ(f.game().soalShow->text, "Yang Manakah Huruf B?");
    EXPECT_TRUE(f.log.Contains("2 B"));
    std::vector<std::string> shown;
    for (auto& b : f.game().klikObject) shown.push_back(BalloonFixture::PictureOf(*b));
    // Sorted so that only the set of pictures counts, not which balloon carries which one.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Balon_B", "Balon_C", "Balon_D", "Balon_E"}));
}

// Nine right answers lead up to a wrong tenth. It opens the panel within the tap itself and skips
// the usual feedback: no mistake counted, no "salah" sound, no blink.
TEST(BalloonGame, TheTenthWrongAnswerEndsAtOnce) {
    BalloonFixture f;
    f.StartSeeded(5);
    f.Play(std::vector<bool>(9, true));
    ASSERT_EQ(f.root().tingkat, 10);
    // Forgets the sounds of the first nine answers, so the count below belongs to the tenth alone.
    f.audio().Clear();
    f.Answer(false);  // the click lands in the second frame of the tap
    EXPECT_TRUE(f.game().EndBox->activeSelf());
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_EQ(f.game().salahShow->text, "Salah : 0");
    EXPECT_EQ(f.audio().StartCount("salah"), 0);
    EXPECT_EQ(f.game().BlinkAnim->currentState(), "Diam");
    // Gives any delayed feedback time to appear, then checks again that neither the blink nor the
    // mistake count has moved.
    f.platform.Seconds(2);
    EXPECT_EQ(f.game().BlinkAnim->currentState(), "Diam");
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_EQ(f.game().totalSkor(), 90);
}

// The counterpart of the wrong tenth answer: the sound, the new total and the vanishing balloon
// all still happen, although the panel opens during the same tap.
TEST(BalloonGame, TheTenthRightAnswerStillPops) {
    BalloonFixture f;
    f.StartSeeded(6);
    f.Play(std::vector<bool>(9, true));
    // The index is kept because the same balloon and its box are inspected after the tap.
    int i = f.BalloonIndex(true);
    f.audio().Clear();
    f.TapBalloon(i);
    auto& g = f.game();
    EXPECT_EQ(f.audio().StartCount("korek"), 1);
    EXPECT_EQ(g.benarShow->text, "Benar : 10");
    EXPECT_TRUE(g.EndBox->activeSelf());
    EXPECT_TRUE(g.Balon->activeSelf());
    EXPECT_FLOAT_EQ(g.klikObject[i]->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_FLOAT_EQ(g.box[i]->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_EQ(g.Bintang->currentState(), "Bintang3");
}

TEST(BalloonGame, ContinueStartsANewGameWithANewOrder) {
    BalloonFixture f;
    f.StartSeeded(11);
    f.Play(Pattern(4));
    f.platform.Frames(1);
    // A copy, not a reference, so the finished game's order is still there to compare once the tap
    // has produced a new one.
    std::vector<int> old = *f.root().noAcakGambar;
    f.Tap("EndBoxContinuePress");
    EXPECT_GE(f.audio().StartCount("button"), 1);
    // Checked before waiting for the reload: the tap itself resets the state, and the scene that
    // loads next reads it.
    EXPECT_EQ(f.root().tingkat, 1);
    EXPECT_EQ(f.root().kebenaran, 0);
    EXPECT_NE(*f.root().noAcakGambar, old);
    ASSERT_TRUE(f.WaitForReload());
    EXPECT_EQ(f.active(), "GameBalonHuruf");
    EXPECT_FALSE(f.game().EndBox->activeSelf());
    EXPECT_EQ(f.game().lvShow->text, "1/10");
    EXPECT_EQ(f.game().benarShow->text, "Benar : 0");
}

// Each way back to the game selection: the play state is reset and the menu music starts.
class BalloonLeaving : public BalloonFixture, public testing::TestWithParam<const char*> {};

TEST_P(BalloonLeaving, ReturnsToGameSelection) {
    std::string way = GetParam();
    StartSeeded(21);
    root().ChangeMusic(1);
    // The panel's menu button can only be tapped once a game has ended, so this way out plays all
    // ten questions; the others leave after three.
    if (way == "EndBoxMenuPress") {
        Play(Pattern(3));
        platform.Frames(1);
    } else {
        Play({true, false, true});
    }
    // A fresh state adds up to 1 (level 1, no answers), so a larger sum proves there is something
    // to reset. After three answers it is 4 + 2 + 1 = 7.
    ASSERT_GT(root().tingkat + root().kebenaran + root().kesalahan, 1);
    audio().Clear();
    if (way == "escape")
        platform.Key(engine::KeyCode::Escape);
    else
        Tap(way);
    // The reset and the music are checked straight after the input, while the scene change is
    // checked only after the fade has had time to run.
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_EQ(root().kebenaran, 0);
    EXPECT_EQ(root().kesalahan, 0);
    EXPECT_EQ(audio().StartCount("menu"), 1);
    EXPECT_EQ(audio().StartCount("button"), way == "escape" ? 0 : 1);
    platform.Seconds(1.2f);
    EXPECT_EQ(active(), "PilihPermainan");
}

INSTANTIATE_TEST_SUITE_P(Ways, BalloonLeaving, testing::Values("BackPress", "escape", "EndBoxMenuPress"));

// The back key late in an answer's feedback: the feedback must not follow with its own reload.
class BalloonBackDuringFeedback : public BalloonFixture, public testing::TestWithParam<bool> {};

TEST_P(BalloonBackDuringFeedback, StillLeavesToGameSelection) {
    StartSeeded(5);
    Answer(GetParam());
    platform.Seconds(0.6f);  // past the point where the feedback's wait outlasts the back fade
    platform.Key(engine::KeyCode::Escape);
    // Long enough for a late reload to bring the game scene back over the selection, if one were
    // still pending.
    platform.Seconds(3);
    EXPECT_EQ(active(), "PilihPermainan");
    EXPECT_EQ(root().tingkat, 1);
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, BalloonBackDuringFeedback, testing::Bool());

}  // namespace
