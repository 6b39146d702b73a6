// The board's pointer states, pairs and wrong moves, drawing orders, the level end and the clean-up.
#include <gtest/gtest.h>

#include <set>

#include "board_fixture.h"

namespace {

// The board has no such variable; StateOf derives the state from two of the manager's fields.
enum class State { Idle, Dragging, HoldingConnected };

// Without a pressed card the board is idle. With one, enableDragging tells an open card, which
// draws a line, from a connected one, which is only held.
State StateOf(GameManager2& gm) {
    if (!gm.previousShape) return State::Idle;
    return gm.enableDragging ? State::Dragging : State::HoldingConnected;
}

// One row of the state table: the moves made first, the events under test, and what must hold
// after them. The number of wrong moves is what the events add, not the total.
struct MoveCase {
    const char* name;
    std::vector<std::string> before;  // pairs made first, "kiri0>kanan0"
    std::vector<std::string> events;
    int wrong;
    std::set<std::string> connected;
    State state;
    std::vector<std::string> lines;
};

class BoardMoves : public BoardFixture, public testing::TestWithParam<MoveCase> {};

TEST_P(BoardMoves, FollowTheStateTable) {
    const MoveCase& c = GetParam();
    Start();
    // "kiri0>kanan0" is split at the sign and played as a whole drag with its release, so the
    // events begin on an idle board.
    for (const auto& pair : c.before) {
        const auto gt = pair.find('>');
        Pair(pair.substr(0, gt), pair.substr(gt + 1));
    }
    // Taken after the first pairs, so that only the events under test are counted.
    const int before = root().kesalahan;
    for (const auto& e : c.events) Send(e);

    EXPECT_EQ(root().kesalahan - before, c.wrong);
    // The text on the screen must stay in step with the count in the root, also when nothing was
    // added.
    EXPECT_EQ(ctrl().scoreShow->text, "Kesalahan : " + std::to_string(root().kesalahan));
    std::set<std::string> connected;
    for (auto* s : engine::FindObjectsOfType<Shape2>())
        if (s->connected) connected.insert(s->gameObject().name);
    EXPECT_EQ(connected, c.connected);
    EXPECT_EQ(StateOf(gm()), c.state);
    EXPECT_EQ(LineNames(), c.lines);
}

const std::set<std::string> kPair0{"kiri0", "kanan0"};

// Some rows are less obvious. Entering the start card again is a wrong move and ends the drag, so
// kanan2 after it does nothing. A held connected card that slides onto an open one counts as wrong
// although no line is being drawn, and its old connection stays. Entering a connected card during
// a drag counts for nothing and the drag goes on. A pair ends the drag by itself, before any
// release.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardMoves,
    testing::Values(
        MoveCase{"PairFromTheLeft", {}, {"down kiri0", "exit kiri0", "enter kanan0"}, 0, kPair0, State::Idle,
                 {"Line kiri0 => kanan0"}},
        MoveCase{"PairFromTheRight", {}, {"down kanan1", "exit kanan1", "enter kiri1"}, 0, {"kiri1", "kanan1"},
                 State::Idle, {"Line kanan1 => kiri1"}},
        MoveCase{"IntoTheOwnColumn", {}, {"down kiri0", "exit kiri0", "enter kiri1"}, 1, {}, State::Idle, {}},
        MoveCase{"OntoThePartnersNeighbour", {}, {"down kiri0", "exit kiri0", "enter kanan1"}, 1, {}, State::Idle, {}},
        MoveCase{"BackOntoTheStartCard", {}, {"down kiri2", "exit kiri2", "enter kiri2", "enter kanan2"}, 1, {},
                 State::Idle, {}},
        MoveCase{"PressOnAConnectedCard", {"kiri0>kanan0"}, {"down kiri0"}, 0, kPair0, State::HoldingConnected,
                 {"Line kiri0 => kanan0"}},
        MoveCase{"ConnectedCardSlidesOntoAnOpenOne", {"kiri0>kanan0"}, {"down kiri0", "exit kiri0", "enter kanan1"}, 1,
                 kPair0, State::Idle, {"Line kiri0 => kanan0"}},
        MoveCase{"ConnectedCardSlidesOntoAConnectedOne", {"kiri0>kanan0"}, {"down kiri0", "enter kanan0"}, 0, kPair0,
                 State::HoldingConnected, {"Line kiri0 => kanan0"}},
        MoveCase{"EnteringAConnectedCardNeverCounts", {"kiri0>kanan0"},
                 {"down kiri1", "exit kiri1", "enter kanan0", "enter kiri0"}, 0, kPair0, State::Dragging,
                 {"Line kiri0 => kanan0"}},
        MoveCase{"EnteringWithoutAPress", {}, {"enter kanan0", "enter kiri1"}, 0, {}, State::Idle, {}},
        MoveCase{"ReleaseEndsTheDrag", {}, {"down kiri1", "exit kiri1", "up kiri1", "enter kanan1"}, 0, {}, State::Idle,
                 {}},
        MoveCase{"AfterAPairLaterEntriesDoNothing", {}, {"down kiri0", "enter kanan0", "enter kanan1", "enter kiri2"},
                 0, kPair0, State::Idle, {"Line kiri0 => kanan0"}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(BoardMoves, IgnoredWhileNotInteractable) {
    BoardFixture f;
    f.Start();
    // While the manager is off, a press, a wrong card and the right partner must all pass without
    // a trace.
    f.gm().DisableGameManager();
    f.Send("down kiri0");
    f.Send("enter kanan1");
    f.Send("enter kanan0");
    EXPECT_FALSE(f.gm().previousShape);
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_TRUE(BoardFixture::LineNames().empty());
    f.gm().OnShapeClickDown(nullptr);  // an absent card is ignored in any state
    // Switched on again, so that the absent card is tried in the other state too.
    f.gm().EnableGameManager();
    f.gm().OnShapeClickEnter(nullptr);
    EXPECT_FALSE(f.gm().previousShape);
}

TEST(BoardMoves, APairLogsAndSpeaksTheLetter) {
    BoardFixture f;
    f.Start();  // the order starts 1: the level shows B, C, D
    f.Pair("kanan1", "kiri1");
    EXPECT_TRUE(f.log.Contains("New connection between kanan1 and kiri1"));
    EXPECT_EQ(f.audio().StartCount("huruf_C"), 1);
    // The object's sound follows the letter after about half a second, so 0.6 seconds are enough
    // to hear it start.
    f.platform.Seconds(0.6f);
    EXPECT_EQ(f.audio().StartCount("objek_C"), 1);
    EXPECT_TRUE(f.log.Contains("suara"));
}

// Orders rise by one with each pair: the first line gets 5 and the second 6, whichever column the
// drag began in.
TEST(BoardMoves, TheNthLineIsDrawnAboveTheEarlierOnes) {
    BoardFixture f;
    f.Start();
    EXPECT_EQ(f.gm().currentLineSortingOrder, BoardFixture::kFirstOrder);
    const std::vector<std::pair<std::string, std::string>> pairs{{"kiri2", "kanan2"}, {"kanan0", "kiri0"}};
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        f.Pair(pairs[n].first, pairs[n].second);
        auto* line = engine::GameObject::Find("Line " + pairs[n].first + " => " + pairs[n].second);
        // An assertion, since the pointer is used right below.
        ASSERT_NE(line, nullptr);
        const int expected = BoardFixture::kFirstOrder + static_cast<int>(n);
        EXPECT_EQ(line->GetComponent<Line2>()->lineSortingOrder, expected);
        // The order is held twice, in the line and in its renderer, and only the renderer's copy
        // has an effect on drawing, so both are checked.
        EXPECT_EQ(line->GetComponent<engine::LineRenderer>()->sortingOrder, expected);
        // The dragging line shares the newest connection's order.
        EXPECT_EQ(f.dragging().lineSortingOrder, expected);
    }
}

TEST(BoardMoves, AFinishedLineJoinsTheTwoCardsInThePencilsColour) {
    BoardFixture f;
    f.Start();
    // Copied before the pair is made, because the pair may hand over to the other pencil.
    const engine::Color red = f.gm().currentPencil->color;
    f.Send("down kiri0");
    EXPECT_EQ(f.dragging().lineColor, red);
    // The press alone shows the arrow; no movement is needed.
    EXPECT_TRUE(f.gm().lineArrow->activeSelf());
    f.Send("enter kanan0");
    auto* line = engine::GameObject::Find("Line kiri0 => kanan0")->GetComponent<Line2>();
    // The cards lie at z = 0 and the ends of the line at z = 1, while x and y are those of the
    // cards.
    EXPECT_EQ(line->firstPoint, (engine::Vector3{-4, 2, 1}));
    EXPECT_EQ(line->secondPoint, (engine::Vector3{4, 2, 1}));
    EXPECT_EQ(line->lineColor, red);
    // No arrow is left behind: the dragging line's arrow is the engine's one.
    EXPECT_FALSE(f.gm().lineArrow->activeSelf());
    // The dragging line has shrunk to no width and so no longer shows between the cards.
    EXPECT_EQ(f.dragging().firstPoint.x, f.dragging().secondPoint.x);
}

TEST(BoardMoves, APairHandsOnToARandomPencil) {
    BoardFixture f;
    f.Start();
    Pencil2* first = f.gm().currentPencil.get();
    f.Pair("kiri0", "kanan0");
    ASSERT_TRUE(f.gm().currentPencil);
    // After the change both fields name the new pencil: previousPencil is not the one used before.
    EXPECT_EQ(f.gm().currentPencil.get(), f.gm().previousPencil.get());
    // Time for the change of size to run out.
    f.platform.Seconds(1);
    const float active = f.gm().pencilActiveScale.x, plain = f.gm().pencilDefaultScale.x;
    // The animation stops within a millionth of the target.
    EXPECT_NEAR(f.gm().currentPencil->transform().localScale.x, active, 2e-6f);
    // The draw may fall on the same pencil, which then keeps the active size. Only a pencil that
    // was really replaced has to shrink back.
    if (f.gm().currentPencil.get() != first) {
        EXPECT_NEAR(first->transform().localScale.x, plain, 2e-6f);
    }
}

// ---- level end -------------------------------------------------------------

struct LevelCase {
    // The level played, and whether its end brings praise and a reload or the end box.
    int tingkat;
    bool praise;
};

class LevelEnd : public BoardFixture, public testing::TestWithParam<LevelCase> {};

TEST_P(LevelEnd, PraiseThenReloadOrTheEndBox) {
    Start(GetParam().tingkat);
    Pair("kiri0", "kanan0");
    Pair("kanan2", "kiri2");
    // Two pairs of three must not end the level; the message comes with the third.
    EXPECT_FALSE(log.Contains("Matching level has been completed sucessfully"));
    Pair("kiri1", "kanan1");
    EXPECT_TRUE(log.Contains("Matching level has been completed sucessfully"));
    // The level goes up between 1.1 and 1.3 seconds after the last pair. The checks on both sides
    // of that moment hold the delay in place.
    platform.Seconds(1.1f);
    EXPECT_EQ(root().tingkat, GetParam().tingkat);
    platform.Seconds(0.2f);
    EXPECT_EQ(root().tingkat, GetParam().tingkat + 1);
    EXPECT_EQ(ctrl().AnimBox->activeSelf(), GetParam().praise);
    EXPECT_EQ(ctrl().EndBox->activeSelf(), !GetParam().praise);
    // 2.7 seconds after the last pair the praise has logged its step; at the last level this must
    // not happen at all.
    platform.Seconds(1.4f);
    EXPECT_EQ(log.Contains("animbox"), GetParam().praise);
    // Enough for the reload. The scene has the same name either way, so only the boxes and the
    // level text tell the two endings apart.
    platform.Seconds(2);
    EXPECT_EQ(active(), "GameMenjodohkan");
    if (GetParam().praise) {
        EXPECT_FALSE(ctrl().AnimBox->activeSelf()) << "the scene was loaded anew";
        // The root keeps the level over the reload, and the new board reads it in its first frame.
        EXPECT_EQ(ctrl().lvShow->text, "Level " + std::to_string(GetParam().tingkat + 1));
    } else {
        EXPECT_TRUE(ctrl().EndBox->activeSelf());
    }
}

// 9 and 10 are the two sides of the limit: after level 9 the game goes on, after level 10 it ends.
INSTANTIATE_TEST_SUITE_P(Levels, LevelEnd, testing::Values(LevelCase{1, true}, LevelCase{9, true}, LevelCase{10, false}));

TEST(LevelEndWithoutSound, StaysWithAllLinesDrawn) {
    // Without the clip the step after the last pair does not come: 4 seconds later the level is
    // still 1 and the three lines are still there.
    BoardFixture f(/*withDoneSfx=*/false);
    f.Start();
    f.Pair("kiri0", "kanan0");
    f.Pair("kiri1", "kanan1");
    f.Pair("kiri2", "kanan2");
    f.platform.Seconds(4);
    EXPECT_EQ(f.root().tingkat, 1);
    EXPECT_EQ(BoardFixture::LineNames().size(), 3u);
}

struct CompletionCase {
    const char* open;  // the one card left open, or "" for none
    bool completed;
};

class Completion : public BoardFixture, public testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, CountsBothColumns) {
    Start();
    // Sets the flags directly, without any moves, so nothing but the count is tested. No card has
    // an empty name, so "" leaves all of them connected.
    for (auto* s : engine::FindObjectsOfType<Shape2>()) s->connected = s->gameObject().name != GetParam().open;
    EXPECT_EQ(gm().MatchingCompleted(), GetParam().completed);
}

// One open card in either column is enough to keep the level unfinished.
INSTANTIATE_TEST_SUITE_P(Cards, Completion,
                         testing::Values(CompletionCase{"", true}, CompletionCase{"kiri2", false},
                                         CompletionCase{"kanan0", false}));

// With no cards nothing is open, so the answer is true. The manager has no groups either and must
// cope with that.
TEST(Completion, TrueWithoutCards) {
    support::AppFixture f;
    f.SceneWithRoot("Empty", [] { engine::GameObject::Create("GameManager2").AddComponent<GameManager2>(); });
    f.engine.Boot("Empty");
    f.platform.Frames(1);
    EXPECT_TRUE(GameManager2::instance()->MatchingCompleted());
}

// ---- clean-up ------------------------------------------------------------------

TEST(CleanScreen, RemovesLinesAndOpensCardsButKeepsTheCounts) {
    BoardFixture f;
    // Starts with 3 wrong moves; the one below makes it 4, the number that must survive the
    // cleaning.
    f.Start(4, 3);
    f.Pair("kiri0", "kanan0");
    f.Pair("kiri1", "kanan2");  // a wrong move
    f.Pair("kiri1", "kanan1");
    f.gm().CleanScreen();
    f.platform.Frames(1);
    EXPECT_TRUE(BoardFixture::LineNames().empty());
    // The flags have to be cleared as well as the lines, or the cards would count as connected and
    // could not be paired again.
    for (auto* s : engine::FindObjectsOfType<Shape2>()) {
        EXPECT_FALSE(s->connected) << s->gameObject().name;
        EXPECT_FALSE(s->shapeClicked) << s->gameObject().name;
    }
    EXPECT_FALSE(f.gm().previousShape);
    EXPECT_EQ(f.root().kesalahan, 4);
    EXPECT_EQ(f.root().tingkat, 4);
    // Two real pairs have moved the order on by 2. The wrong move took none, and the cleaning does
    // not set it back.
    EXPECT_EQ(f.gm().currentLineSortingOrder, BoardFixture::kFirstOrder + 2);
    // The board plays on: the next line is drawn above the removed ones.
    f.Pair("kiri0", "kanan0");
    EXPECT_EQ(engine::GameObject::Find("Line kiri0 => kanan0")->GetComponent<Line2>()->lineSortingOrder,
              BoardFixture::kFirstOrder + 2);
}

}  // namespace
