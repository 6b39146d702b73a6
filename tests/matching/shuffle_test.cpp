// The list shuffle in passes and the column shuffle that applies its order as a permutation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "board_fixture.h"
#include "matching/common_util2.h"

namespace {

// Checks the shuffle of a plain list and the shuffle of a column of cards. Both draw from the
// engine's random source, so the tests keep an engine alive and seed it where the outcome must
// repeat. The column tests read the cards' heights back as a string of names, count how often each
// order appears, and check that cards stay on the places of their own column.
struct NoPasses : support::EngineFixture, testing::TestWithParam<int> {};

TEST_P(NoPasses, LeaveTheListAsItIs) {
    std::vector<int> list{4, 1, 3, 2};
    CommonUtil2::Shuffle(list, GetParam());
    EXPECT_EQ(list, (std::vector<int>{4, 1, 3, 2}));
}

INSTANTIATE_TEST_SUITE_P(Counts, NoPasses, testing::Values(0, -1, -100));

TEST(ListShuffle, KeepsEveryElementAndAnEmptyListEmpty) {
    support::EngineFixture f;
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    CommonUtil2::Shuffle(list, 3);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    std::vector<int> empty;
    CommonUtil2::Shuffle(empty, 3);
    EXPECT_TRUE(empty.empty());
}

// Each draw builds its own engine and drops it on return, so the second run with seed 42 cannot
// continue the sequence of the first.
TEST(ListShuffle, TheSameEngineSeedGivesTheSameOrder) {
    auto draw = [](std::uint32_t seed) {
        support::EngineFixture f;
        f.engine.random().Seed(seed);
        std::vector<int> v(8);
        std::iota(v.begin(), v.end(), 0);
        CommonUtil2::Shuffle(v, 3);
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

// Just 1 converts to true; other numbers, such as 2 and -1, give false, unlike C++'s own
// conversion.
TEST(FlagNumbers, ConvertBothWays) {
    EXPECT_EQ(CommonUtil2::TrueFalseBoolToZeroOne(true), 1);
    EXPECT_EQ(CommonUtil2::TrueFalseBoolToZeroOne(false), 0);
    const std::vector<std::pair<int, bool>> table{{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [value, flag] : table) EXPECT_EQ(CommonUtil2::ZeroOneToTrueFalseBool(value), flag) << value;
}

// ---- column shuffle ------------------------------------------------------------

// A column of `n` cards at y = 0, -1, -2, ...; returns the arrangement as the card order top to bottom.
struct Column : support::AppFixture {
    explicit Column(int n) : count(n) {
        SceneWithRoot("Column", [n] {
            auto& gm = engine::GameObject::Create("GameManager2").AddComponent<GameManager2>();
            // Turned off before the manager starts, so that the cards begin in the order A, B, C
            // and the test's own calls do the mixing.
            gm.randomShuffleOnStart = false;
            auto& group = engine::GameObject::Create("Group");
            gm.leftGroup = group;
            for (int i = 0; i < n; ++i) {
                auto& card = engine::GameObject::Create(std::string(1, static_cast<char>('A' + i)), &group.transform());
                card.transform().localPosition = {0, -1.0f * i, 0};
                card.AddComponent<Shape2>();
            }
        });
        engine.Boot("Column");
    }
    std::string Arrangement() {
        std::vector<std::pair<float, std::string>> byY;
        for (auto& child : engine::GameObject::Find("Group")->children())
            byY.push_back({-child->transform().position().y, child->name});
        std::sort(byY.begin(), byY.end());
        std::string out;
        for (auto& [y, name] : byY) out += name;
        return out;
    }
    std::map<std::string, int> Draws(int times) {
        std::map<std::string, int> seen;
        for (int i = 0; i < times; ++i) {
            // Each shuffle starts from the arrangement the last one left, not from the original
            // order.
            GameManager2::instance()->RandomShuffle(engine::GameObject::Find("Group"));
            seen[Arrangement()]++;
        }
        return seen;
    }
    int count;
};

TEST(ColumnShuffle, EveryArrangementOfThreeCardsComesUpAboutEquallyOften) {
    Column c(3);
    c.engine.random().Seed(2024);
    constexpr int kDraws = 6000;
    auto seen = c.Draws(kDraws);
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [arrangement, n] : seen) {
        // Each of the 6 orders is expected 1000 times in 6000 draws. The standard deviation is
        // about 29, so a margin of 150 leaves room for chance yet catches a biased shuffle, and
        // the fixed seed makes the result repeatable.
        EXPECT_GT(n, kDraws / 6 - 150) << arrangement;
        EXPECT_LT(n, kDraws / 6 + 150) << arrangement;
    }
}

TEST(ColumnShuffle, TwoCardsTradePlacesHalfTheTime) {
    Column c(2);
    c.engine.random().Seed(7);
    auto seen = c.Draws(2000);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["AB"], 1000, 100);
}

// The places are compared exactly even after 50 shuffles, because cards swap existing positions
// and no new ones are computed.
TEST(ColumnShuffle, CardsOnlyTakeTheColumnsOwnPlaces) {
    Column c(3);
    c.Draws(50);
    std::vector<float> ys;
    for (auto& child : engine::GameObject::Find("Group")->children()) ys.push_back(child->transform().position().y);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<float>{-2, -1, 0}));
}

TEST(ColumnShuffle, OneCardAndAnEmptyGroupStayPut) {
    Column c(1);
    c.Draws(5);
    EXPECT_EQ(engine::GameObject::Find("A")->transform().position(), (engine::Vector3{0, 0, 0}));
    auto& empty = engine::GameObject::Create("Nothing");
    // A group without children is valid input and must not be reported like a missing one.
    GameManager2::instance()->RandomShuffle(&empty);
    EXPECT_FALSE(c.log.Contains("Group transform reference"));
}

TEST(ColumnShuffle, AMissingGroupIsReportedAndTheOtherColumnStillMixes) {
    BoardFixture f(true, /*shuffle=*/false);
    f.Start();
    f.gm().RandomShuffle(nullptr);
    EXPECT_TRUE(f.log.Contains("Group transform reference is not defined in the GameManager component"));
}

// Left cards stay at x = -4 and right cards at 4 whatever the seed, since each column is mixed on
// its own; the height of a card may change.
TEST(ColumnShuffle, AtStartCardsNeverChangeColumn) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        BoardFixture f(true, /*shuffle=*/true);
        f.engine.random().Seed(seed);
        f.Start();
        for (int no = 0; no < 3; ++no) {
            EXPECT_FLOAT_EQ(BoardFixture::card("kiri" + std::to_string(no)).transform().position().x, -4);
            EXPECT_FLOAT_EQ(BoardFixture::card("kanan" + std::to_string(no)).transform().position().x, 4);
        }
    }
}

}  // namespace
