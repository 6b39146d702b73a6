// The shadow game's controller on a small screen: setting up a question, its sound, wrong drops,
// the end panel and the buttons.
#include <algorithm>

#include "jigsaw_fixture.h"

namespace {

// Which picture each slot of the window put on which answer, as the controller's shuffle says.
TEST_F(JigsawFixture, QuestionsPutTheWindowOnTheShuffledAnswers) {
    // firstEntry is the first of four neighbouring pictures, among them the asked one. Value 26
    // uses entries 24 to 27, and 30 uses 28 to 31, the end of the 32 pictures. Letters run one
    // ahead of the value: 1 is B, and 26 comes round to A.
    struct Case {
        int v;
        const char* letter;
        int firstEntry;
    };
    for (Case c : {Case{1, "B", 0}, {26, "A", 24}, {30, "E", 28}, {7, "H", 5}}) {
        SCOPED_TRACE(c.v);
        StartAsking(c.v);
        EXPECT_EQ(game().SoalText->text, std::string("Tariklah Gambar Berawalan Huruf ") + c.letter + "  Ke Dalam Bayangan");
        EXPECT_EQ(PictureOf(Shadow()), c.letter + std::to_string(c.v));
        const auto& slots = game().noAcakNoJawaban();
        // slots[j] is the index of the answer that gets picture j of the window, so the check goes
        // from the window to the answers and covers all four.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(PictureOf(Answer(slots[j])), game().soalGambar[c.firstEntry + j]->name) << "slot " << j;
    }
}

// Repeats the expected shuffle by hand from the same seed. It boots directly and not through
// Start, because the seed has to be set between Boot and the first frame.
TEST_F(JigsawFixture, AnswerSlotsAreTheForwardPassOnTheEngineRandom) {
    engine.Boot(JigsawGameController::kSceneName);
    root().RandomGenerator(2);
    engine.random().Seed(41);
    std::array<int, 4> expected{0, 1, 2, 3};
    // Position i swaps with one from i to 3, as the upper bound is excluded. The controller must
    // make the same draws in the same order, so an extra draw before its shuffle would break this
    // test.
    for (int i = 0; i < 4; ++i) std::swap(expected[i], expected[engine::Random::Range(i, 4)]);
    // Seeding again rewinds the generator after the draws made for expected.
    engine.random().Seed(41);
    platform.Frames(1);
    EXPECT_EQ(game().noAcakNoJawaban(), expected);
}

TEST_F(JigsawFixture, TextsAndDotsAtStart) {
    StartAsking(3, 4);
    root().kesalahan = 0;
    EXPECT_EQ(game().lvShow->text, "Level 4");
    EXPECT_EQ(game().scoreShow->text, "Kesalahan : 0");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(game().buletanObject[i]->activeSelf(), i < 4) << i;
    EXPECT_EQ(game().kumpulanNama()[0], "A");
    EXPECT_EQ(game().kumpulanNama()[25], "Z");
    // 30 less 26 is 4, counted from A at 0, which gives E.
    EXPECT_EQ(game().kumpulanNama()[30], "E");
    EXPECT_FALSE(root().suaraSoal);  // read and cleared at the first start
}

// The first question plays the long form: the prompt, 4 s later the letter, and `terpasang` is set
// half a second after that; the speaker does nothing meanwhile.
TEST_F(JigsawFixture, LongFormFirstThenTheSpeakerReplaysTheLetter) {
    // The waits below add up to 3.9, 4.1 and 4.6 s, one just before the letter at 4.0 s, one
    // between it and the mark at 4.5 s, and one after.
    StartAsking(1);
    EXPECT_EQ(audio().StartCount("bayangan"), 1);
    EXPECT_TRUE(game().adaSuaraPertanyaan());
    // Pressed while the prompt is playing. If it started a second round, the final count of
    // "bayangan" would be 2.
    game().TombolSpeakerQuestion();
    platform.Seconds(3.9f);
    EXPECT_EQ(audio().StartCount("huruf_B"), 0);
    platform.Seconds(0.2f);
    EXPECT_EQ(audio().StartCount("huruf_B"), 1);
    EXPECT_EQ(root().terpasang, 0);
    platform.Seconds(0.5f);
    EXPECT_EQ(root().terpasang, 1);
    EXPECT_FALSE(game().adaSuaraPertanyaan());
    EXPECT_EQ(audio().StartCount("bayangan"), 1);

    audio().Clear();
    // The mark is set by now, so the same button speaks the letter and leaves out the prompt.
    game().TombolSpeakerQuestion();
    platform.Seconds(5);
    EXPECT_EQ(audio().Started(), std::vector<std::string>{"huruf_B"});
}

TEST_F(JigsawFixture, LaterQuestionsPlayTheShortForm) {
    std::vector<int> order(30);
    for (int i = 0; i < 30; ++i) order[i] = 30 - i;
    // The order runs down from 30, so question 3 reads entry 2, which is 28, and 28 less 26 is 2,
    // the letter C. The final 1 marks the prompt as already heard.
    Start(order, 3, 1);
    platform.Seconds(5);
    EXPECT_EQ(audio().StartCount("bayangan"), 0);
    EXPECT_EQ(audio().StartCount("huruf_C"), 1);  // value 28
}

TEST_F(JigsawFixture, AWrongDropBlinksInFrontAndCounts) {
    StartAsking(2);
    auto& parent = *game().BlinkBox->transform().parent();
    // Called directly, without a drag, to test the controller apart from the dragger. Two calls in
    // a row must both count, even with the first blink just begun.
    game().TambahKesalahan();
    game().TambahKesalahan();
    EXPECT_EQ(parent.GetChild(parent.childCount() - 1), &game().BlinkBox->transform());
    EXPECT_EQ(game().BlinkAnim->currentState(), "Blink");
    EXPECT_EQ(root().kesalahan, 2);
    EXPECT_EQ(game().scoreShow->text, "Kesalahan : 2");
}

// Scores by wrong drops and the stars they request; the stored best is rewritten only when beaten.
TEST_F(JigsawFixture, EndPanelScoreStarsAndBest) {
    struct Case {
        int kesalahan;
        std::optional<int> stored;
        int score, best;
        const char* stars;
    };
    // The score is 100 less 2 for each wrong drop, with a floor of 5: 47 drops give 6, and 48
    // would give 4 but are held at 5. With 80 stored, a score of 68 leaves the best at 80.
    const Case cases[] = {
        {0, std::nullopt, 100, 100, "Bintang3"}, {2, std::nullopt, 96, 96, "Bintang3"},
        {14, 50, 72, 72, "Bintang3"},           {15, 0, 70, 70, "Bintang2"},  // three, then two
        {16, 80, 68, 80, "Bintang2"},           {24, 0, 52, 52, "Bintang2"},
        {25, 0, 50, 50, "Bintang1"},            {47, 0, 6, 6, "Bintang1"},
        {48, 0, 5, 5, "Bintang1"},              {60, 5, 5, 5, "Bintang1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kesalahan);
        // The rounds share one engine, so without this a best saved by one row would carry over
        // into the next.
        engine.prefs().DeleteAll();
        if (c.stored) engine.prefs().SetInt("BestScoreBayanganHuruf", *c.stored);
        StartAsking(4, 10);
        // Set after StartAsking, which leaves kesalahan alone and would otherwise pass on the
        // count from the round before.
        root().kesalahan = c.kesalahan;
        // Cleared after the start, so the sounds of the question do not mix with those of the
        // panel.
        audio().Clear();
        game().ShowEndBox();
        EXPECT_TRUE(game().EndBox->activeSelf());
        EXPECT_EQ(game().totalSkor(), c.score);
        EXPECT_EQ(game().EndScore->text, " " + std::to_string(c.score));
        EXPECT_EQ(game().EndBest->text, " " + std::to_string(c.best));
        // The default of -1 tells a missing key apart from a stored score.
        EXPECT_EQ(engine.prefs().GetInt("BestScoreBayanganHuruf", -1), c.best);
        EXPECT_EQ(game().Bintang->currentState(), c.stars);
        EXPECT_EQ(audio().StartCount("komplit"), 1);
    }
}

TEST_F(JigsawFixture, HelpPlaysTheClickThenTheInstruction) {
    StartAsking(2);
    // The opening question takes 4.5 s. Waiting it out before clearing leaves just the sounds that
    // the help button starts.
    platform.Seconds(5);
    audio().Clear();
    game().HelpPress();
    EXPECT_EQ(audio().Started(), (std::vector<std::string>{"button", "bayangan"}));
}

// The ways out: each resets the play state; continue draws a new order and starts the game anew.
TEST_F(JigsawFixture, ButtonsLeaveOrStartAgain) {
    struct Case {
        // A pointer to a member function, so that one loop can press three different buttons.
        void (JigsawGameController::*press)();
        const char* scene;
        bool newOrder;
    };
    for (Case c : {Case{&JigsawGameController::BackPress, "PilihPermainan", false},
                   {&JigsawGameController::EndBoxMenuPress, "PilihPermainan", false},
                   {&JigsawGameController::EndBoxContinuePress, "GameBayanganHuruf", true}}) {
        SCOPED_TRACE(c.scene);
        StartAsking(9, 6);
        root().kesalahan = 3;
        root().terpasang = 1;
        // A copy and not a reference, because continue replaces the order that it is compared
        // with.
        const std::vector<int> before = *root().noAcakGambar;
        audio().Clear();
        (game().*c.press)();
        // The play state is reset within the press itself, before the next scene is loaded.
        EXPECT_EQ(root().tingkat, 1);
        EXPECT_EQ(root().kesalahan, 0);
        EXPECT_EQ(root().terpasang, 0);
        EXPECT_EQ(audio().StartCount("button"), 1);
        EXPECT_EQ(*root().noAcakGambar != before, c.newOrder);
        // The scene changes some time after the click, so the name is checked once that delay is
        // over.
        platform.Seconds(1.2f);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
    }
}

TEST_F(JigsawFixture, AMissingOrderOrStrayValueIsReplacedWithAWarning) {
    engine.Boot(JigsawGameController::kSceneName);
    platform.Frames(1);
    EXPECT_TRUE(log.Contains("JigsawGameController: no question order covers question 1; using 1 to 30 in order"));
    // The replacement order starts with 1, and in this game value 1 asks B, not A.
    EXPECT_EQ(game().askedLetter(), "B");

    log.Clear();
    // Question 2 reads entry 1, which is 31, one above the highest value. The 0 before it is not
    // reached.
    root().noAcakGambar = std::vector<int>{0, 31};
    root().tingkat = 2;
    engine::SceneManager::LoadScene(JigsawGameController::kSceneName);
    platform.Frames(2);
    EXPECT_TRUE(log.Contains("JigsawGameController: question value 31 is out of range; asking 1"));
    EXPECT_EQ(game().askedLetter(), "B");
}

}  // namespace

namespace {

// A screen that configured nothing: every use warns and is skipped, the play state still moves.
TEST(JigsawBare, AnUnconfiguredScreenWarnsAndKeepsGoing) {
    // Sets up its own engine, because JigsawFixture registers a scene in which the controller is
    // fully configured. It must therefore also switch the echo off and back on itself.
    engine::Engine engine;
    engine::HeadlessPlatform platform{engine};
    engine::LogRecorder log;
    engine::Debug::SetEcho(false);
    engine.registry().Register("Bare", [](engine::Scene&) {
        kit::Screen("", kit::kSky);
        engine::GameObject::Create("Game").AddComponent<JigsawGameController>();
        engine::GameObject::Create("Dragger").AddComponent<UIElementDraggerJigsaw>();
    });
    engine.Boot("Bare");
    platform.Frames(1);
    auto& game = *engine::FindObjectOfType<JigsawGameController>();
    EXPECT_TRUE(log.Contains("JigsawGameController: SoalText is not set"));
    // Value 1 takes its shadow from entry 1, so that is the entry reported as missing from the
    // empty list.
    EXPECT_TRUE(log.Contains("JigsawGameController: soalGambar has no entry 1"));
    EXPECT_TRUE(log.Contains("JigsawGameController: dragObject0 is not set"));
    EXPECT_EQ(game.askedLetter(), "B");

    game.TambahKesalahan();
    EXPECT_EQ(Root::instance()->kesalahan, 1);
    game.ShowEndBox();
    // One wrong drop makes 98. It is saved although there is no panel to show it on.
    EXPECT_EQ(engine.prefs().GetInt("BestScoreBayanganHuruf", -1), 98);
    // Sends a press through the dragger, whose jigsawGameController has not been set, on a screen
    // with nothing to drag.
    platform.Tap({100, 100});
    // Runs the praise sequence without its box. Like the tap, it has no expectation of its own and
    // passes by getting through the 1.5 s.
    game.StartCoroutine(game.ShowAnimBox());
    platform.Seconds(1.5f);
    engine::Debug::SetEcho(true);
}

}  // namespace
