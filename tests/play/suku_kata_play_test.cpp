// Whole games of the syllable scene from the game selection, played by taps and drags as a child
// would: scores, mistakes, the answer shown after three, the best score, the step, the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/suku_kata/suku_kata_game_controller.h"
#include "menu_play_fixture.h"

using suku_kata::Kind;

namespace {

// Plays the syllable game by tapping and dragging, then checks the controller's state against the
// labels, sounds and saved preferences. SukuKataPlay holds the moves: Enter opens a seeded game,
// AnswerRight and AnswerWrong look up the current question and press what suits its kind, and
// WaitPast runs frames until the question number moves on. PlayGame chains these into a full game
// from a list of mistakes per question. A preference that decides the starting step has to be set
// before Enter, because the step is read when a game starts.
struct SukuKataPlay : MenuPlay {
    SukuKataGameController& game() { return The<SukuKataGameController>(); }
    const suku_kata::Question& q() { return game().current(); }

    bool Enter(std::uint32_t seed) { return TapCardSeeded("SukuKataPress", seed) && WaitFor("GameSukuKata"); }

    // Asks tiles 0 to 5 where they sit; SlotOf is negative for a tile still in its row. TileFor
    // uses the count as the index of the next free slot, which holds only while the slots fill
    // from the first one without gaps.
    int Placed() {
        int n = 0;
        for (int t = 0; t < 6; ++t) n += game().SlotOf(t) >= 0;
        return n;
    }
    // A tile not yet placed whose text is (or is not) what the next free slot takes.
    int TileFor(bool right) {
        // Needs a free slot: with two slots both taken, Placed() is 2 and slots[2] would be past
        // the end.
        const auto& question = q();
        const std::string wanted = question.slots[Placed()];
        // Goes by text, not by index, so twin tiles both work. For slots "ma" and "ma" the first
        // call gives the lower of the two tiles; once that one is placed, SlotOf rules it out and
        // the next call gives the other.
        for (int t = 0; t < static_cast<int>(question.tiles.size()); ++t)
            if (game().SlotOf(t) < 0 && (question.tiles[t] == wanted) == right) return t;
        return -1;
    }
    void TapTile(int t) {
        // Catches the -1 of TileFor. A failed ASSERT_ returns from this helper alone, so the
        // caller still goes on to its next line.
        ASSERT_GE(t, 0);
        ASSERT_TRUE(Tap("Tile" + std::to_string(t)));
        platform.Frames(2);
    }
    void AnswerRight() {
        const auto& question = q();
        switch (question.kind) {
            case Kind::HearSyllable: TapTile(question.rightTile); break;
            case Kind::BuildSyllable:
            case Kind::BuildWord:
                // The tile is looked up again for each slot because every tap changes Placed().
                // The slots must be empty at the start, since the loop taps once per slot.
                for (std::size_t s = 0; s < question.slots.size(); ++s) TapTile(TileFor(true));
                break;
            case Kind::ReadWord: ASSERT_TRUE(Tap("Picture" + std::to_string(question.rightPicture))); break;
        }
        platform.Frames(2);
    }
    void AnswerWrong() {
        const auto& question = q();
        switch (question.kind) {
            case Kind::HearSyllable: TapTile(question.rightTile == 0 ? 1 : 0); break;
            case Kind::BuildSyllable:
            // A single wrong tile makes the mistake, even when the word has several slots to fill.
            case Kind::BuildWord: TapTile(TileFor(false)); break;
            case Kind::ReadWord: ASSERT_TRUE(Tap("Picture" + std::to_string(question.rightPicture == 0 ? 1 : 0))); break;
        }
        platform.Frames(2);
    }
    // Runs until the question after `n` is up; false when it does not come.
    bool WaitPast(int n) {
        // Gives up after 720 frames, so a question that never moves on fails the test instead of
        // hanging it. For the last question n is 9, and the controller's number has to reach 10.
        for (int i = 0; i < 60 * 12 && game().question() <= n; ++i) platform.Frames(1);
        platform.Frames(2);
        return game().question() > n;
    }
    // Ten questions, each after `wrongFirst[q]` wrong answers (three show the answer).
    void PlayGame(const std::vector<int>& wrongFirst) {
        for (int n = 0; n < suku_kata::kQuestions; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(TextOf("lvShow"), std::to_string(n + 1) + "/10");
            // Questions beyond the end of the list get no mistakes, so {} is a perfect game and
            // {1} has one slip in the first question.
            const int wrong = n < static_cast<int>(wrongFirst.size()) ? wrongFirst[n] : 0;
            for (int k = 0; k < wrong; ++k) AnswerWrong();
            // After the third mistake the game shows the answer and moves on by itself, so there
            // is nothing left to answer.
            if (wrong < suku_kata::kMistakesBeforeAnswer) AnswerRight();
            ASSERT_TRUE(WaitPast(n));
        }
    }
};

// One game and what it must leave behind. A stepAfter of 0 means the step was not saved at all,
// which the test sees as the default -1.
struct GameCase {
    std::vector<int> wrongFirst;
    int score, mistakes;
    const char* stars;
    int stepAfter;
};

// Only the TEST_P below runs on this class. The plain TESTs share its name but not its fixture, so
// each builds a SukuKataPlay of its own.
class SukuKataGame : public SukuKataPlay, public testing::TestWithParam<GameCase> {};

TEST_P(SukuKataGame, TenQuestionsToTheEndPanel) {
    const GameCase c = GetParam();
    ASSERT_TRUE(Enter(2027));
    EXPECT_TRUE(MusicIs("music/game.wav"));
    EXPECT_EQ(game().step(), 0);
    PlayGame(c.wrongFirst);
    EXPECT_TRUE(game().EndBox->activeSelf());
    EXPECT_EQ(TextOf("EndScore"), " " + std::to_string(c.score));
    EXPECT_EQ(TextOf("EndBest"), " " + std::to_string(c.score));
    EXPECT_EQ(game().Bintang->currentState(), c.stars);
    EXPECT_EQ(game().mistakes(), c.mistakes);
    EXPECT_EQ(engine.prefs().GetInt("BestScoreSukuKata", -1), c.score);
    EXPECT_EQ(engine.prefs().GetInt("SukuKataStep", -1), c.stepAfter == 0 ? -1 : c.stepAfter);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

// Only a question without a mistake earns its 10 points. In the second game four questions have
// mistakes (1 + 2 + 1 + 3 = 7), leaving six clean ones for 60; in the third, six questions take
// three each, so 18 mistakes and 40 points. Only the three-star game saves a step.
INSTANTIATE_TEST_SUITE_P(Games, SukuKataGame,
                         testing::Values(GameCase{{}, 100, 0, "Bintang3", 1},
                                         GameCase{{1, 0, 0, 2, 0, 0, 1, 0, 0, 3}, 60, 7, "Bintang2", 0},
                                         GameCase{{3, 3, 3, 3, 3, 3, 0, 0, 0, 0}, 40, 18, "Bintang1", 0}));

// A wrong answer plays "salah", blinks and keeps the question; the third shows the answer.
TEST(SukuKataGame, AWrongAnswerIsTriedAgainAndTheThirdShowsTheAnswer) {
    SukuKataPlay f;
    ASSERT_TRUE(f.Enter(5));
    // Copied now, because q() gives the next question by the time the sound is checked.
    const std::string syllable = f.q().syllable;
    for (int k = 1; k <= 2; ++k) {
        f.AnswerWrong();
        EXPECT_TRUE(f.IsPlaying("sfx/salah.wav"));
        EXPECT_EQ(f.game().BlinkAnim->currentState(), "Blink");
        EXPECT_EQ(f.game().question(), 0);
        f.platform.Seconds(1);
        EXPECT_EQ(f.game().question(), 0) << "the question waits for the right tile";
    }
    // Forgets the sounds so far, so that the count below holds only what is said from the third
    // mistake on.
    f.audio().Clear();
    f.AnswerWrong();
    ASSERT_TRUE(f.WaitPast(0));
    EXPECT_EQ(f.audio().StartCount("sk_" + syllable), 1) << "the answer is said";
    EXPECT_EQ(f.game().mistakes(), 3);
}

TEST(SukuKataGame, ALowerScoreLaterKeepsTheBest) {
    SukuKataPlay f;
    ASSERT_TRUE(f.Enter(9));
    // Saved after the game has started, so the end panel can show 100 only if the best score is
    // read from the store later than that.
    f.engine.prefs().SetInt("BestScoreSukuKata", 100);
    f.PlayGame({1});
    EXPECT_EQ(f.TextOf("EndScore"), " 90");
    EXPECT_EQ(f.TextOf("EndBest"), " 100");
    EXPECT_EQ(f.engine.prefs().GetInt("BestScoreSukuKata", -1), 100);
}

// Three stars move the next game one kind further; the step is read from the store at every start.
TEST(SukuKataGame, ThreeStarsMoveTheNextGameOnAKind) {
    {
        SukuKataPlay f;
        ASSERT_TRUE(f.Enter(3));
        f.PlayGame({});
        ASSERT_EQ(f.engine.prefs().GetInt("SukuKataStep", -1), 1);
        ASSERT_TRUE(f.Tap("EndBoxContinuePress"));
        ASSERT_TRUE(f.WaitFor("GameSukuKata"));
        EXPECT_EQ(f.game().step(), 1);
        EXPECT_EQ(f.q().kind, Kind::BuildSyllable);
        EXPECT_EQ(f.TextOf("lvShow"), "1/10");
    }

    // A saved step outside 0 to 3 is brought to the nearer end: 9 starts at step 3 and -4 at step
    // 0.
    struct Case {
        int saved, step;
        Kind first;
    };
    for (Case c : {Case{1, 1, Kind::BuildSyllable}, {2, 2, Kind::BuildWord}, {3, 3, Kind::ReadWord},
                   {9, 3, Kind::ReadWord}, {-4, 0, Kind::HearSyllable}}) {
        SCOPED_TRACE(c.saved);
        SukuKataPlay fresh;
        fresh.engine.prefs().SetInt("SukuKataStep", c.saved);
        ASSERT_TRUE(fresh.Enter(3));
        EXPECT_EQ(fresh.game().step(), c.step);
        EXPECT_EQ(fresh.q().kind, c.first);
    }
}

TEST(SukuKataGame, BackKeyBackButtonAndHomeReturnToTheSelection) {
    for (const char* way : {"key", "BackPress", "EndBoxMenuPress"}) {
        SCOPED_TRACE(way);
        SukuKataPlay f;
        ASSERT_TRUE(f.Enter(1));
        if (std::string(way) == "key") {
            f.platform.Key(engine::KeyCode::Escape);
        } else {
            // This button belongs to the end panel, so the game has to be played out before it can
            // be tapped.
            if (std::string(way) == "EndBoxMenuPress") f.PlayGame({});
            ASSERT_TRUE(f.Tap(way));
        }
        EXPECT_TRUE(f.WaitFor("PilihPermainan")) << "now in " << f.active();
        EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    }
}

// The first question of a word to build, answered by taps in one run and by drags in the other.
TEST(SukuKataGame, ADragAndATapBuildTheWordAlike) {
    struct Run {
        std::vector<int> slotOf;
        int question, score;
        std::string word;
        int spelled;
    };
    // Returns a value, so it can use EXPECT_ but not ASSERT_, which needs a void function. Both
    // runs use seed 17 and so get the same word; the first fixture is gone before the second is
    // made.
    auto play = [](bool drag) {
        SukuKataPlay f;
        f.engine.prefs().SetInt("SukuKataStep", 2);
        EXPECT_TRUE(f.Enter(17));
        EXPECT_EQ(f.q().kind, Kind::BuildWord);
        EXPECT_EQ(f.PictureOf("Picture0")->name, f.q().word);
        std::vector<int> order;
        for (std::size_t s = 0; s < f.q().slots.size(); ++s) {
            const int t = f.TileFor(true);
            order.push_back(t);
            if (drag) {
                auto* tile = engine::GameObject::Find("Tile" + std::to_string(t));
                // Slot s is the one a tap would fill next, so both runs aim each tile at the same
                // place.
                auto* slot = engine::GameObject::Find("Slot" + std::to_string(s));
                f.platform.Drag(f.ScreenPointOf(*tile), f.ScreenPointOf(*slot), 0.4f);
                f.platform.Frames(2);
            } else {
                f.TapTile(t);
            }
        }
        Run run;
        // Read before WaitPast, while the tiles and the word still belong to the first question.
        for (int t = 0; t < 3; ++t) run.slotOf.push_back(f.game().SlotOf(t));
        run.word = f.q().word;
        run.spelled = f.audio().StartCount("sk_eja_" + run.word);
        f.WaitPast(0);
        run.question = f.game().question();
        run.score = f.game().score();
        return run;
    };
    const Run tapped = play(false), dragged = play(true);
    EXPECT_EQ(tapped.slotOf, dragged.slotOf);
    EXPECT_EQ(tapped.word, dragged.word);
    EXPECT_EQ(tapped.spelled, 1);
    EXPECT_EQ(dragged.spelled, 1);
    EXPECT_EQ(tapped.question, 1);
    EXPECT_EQ(dragged.question, 1);
    EXPECT_EQ(tapped.score, 10);
    EXPECT_EQ(dragged.score, 10);
}

// A placed tile tapped goes back to its row and frees its slot; a drop off the slots judges nothing.
TEST(SukuKataGame, ATappedPlacedTileGoesBackAndAStrayDropCountsNothing) {
    SukuKataPlay f;
    f.engine.prefs().SetInt("SukuKataStep", 2);
    ASSERT_TRUE(f.Enter(21));
    const int t = f.TileFor(true);
    f.TapTile(t);
    EXPECT_EQ(f.game().SlotOf(t), 0);
    f.platform.Seconds(0.5f);
    f.TapTile(t);
    EXPECT_EQ(f.game().SlotOf(t), -1);
    // The first tile is back in its row, so this is again a tile that does not fit slot 0. Being
    // wrong matters: had the drop been judged, it would have shown up as a mistake.
    auto* tile = engine::GameObject::Find("Tile" + std::to_string(f.TileFor(false)));
    const engine::Vector2 from = f.ScreenPointOf(*tile);
    f.platform.Drag(from, {from.x + 120, from.y - 150}, 0.3f);
    f.platform.Seconds(0.5f);
    EXPECT_EQ(f.game().mistakes(), 0);
    EXPECT_EQ(f.ScreenPointOf(*tile).x, from.x);
}

// The prompts follow the voice language; the syllables stay Indonesian.
TEST(SukuKataGame, PromptsSpeakTheChosenLanguageAndSyllablesStayIndonesian) {
    for (int bahasa : {1, 2}) {
        SCOPED_TRACE(bahasa);
        SukuKataPlay f;
        // Opened by hand instead of through Enter, because the language has to be set between the
        // selection coming up and the tap on the card.
        f.Open("PilihPermainan");
        f.root().noBahasa = bahasa;
        f.engine.random().Seed(4);
        ASSERT_TRUE(f.Tap("SukuKataPress"));
        ASSERT_TRUE(f.WaitFor("GameSukuKata"));
        f.platform.Seconds(6);
        EXPECT_EQ(f.audio().StartCount(bahasa == 2 ? "sk_dengar_en" : "sk_dengar"), 1);
        // Sounds are counted by their whole name; otherwise "sk_dengar" would also count the
        // English prompt.
        EXPECT_EQ(f.audio().StartCount(bahasa == 2 ? "sk_dengar" : "sk_dengar_en"), 0);
        EXPECT_EQ(f.audio().StartCount("sk_" + f.q().syllable), 1);
        ASSERT_TRUE(f.Tap("TombolSpeakerQuestion"));
        f.platform.Frames(2);
        // The count runs on from the first saying, as nothing was cleared: one from the opening
        // and one from the speaker button.
        EXPECT_EQ(f.audio().StartCount("sk_" + f.q().syllable), 2);
    }
}

}  // namespace
