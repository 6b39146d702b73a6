// Tests of Root's question order and back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "root_fixture.h"

using namespace engine;

namespace {

struct RootQuestions : RootFixture, ::testing::Test {
    // The base classes are built before this member, so the scenes are registered by the time Boot
    // runs. The constructor body then seeds the generator ahead of the first frame.
    Root& root = Boot();
    RootQuestions() {
        Random::InitState(1234);
        platform.Frames(1);
    }
};

// A screen that hands the back key to the application object every frame.
class BackKeyScreen : public Behaviour {
public:
    int jenis = 0;

protected:
    // Runs every frame, so the tests also show that the call has no effect until Escape is
    // pressed.
    void Update() override { Root::instance()->AndroidBackPress(jenis); }
};

std::vector<int> Iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

}  // namespace

TEST_F(RootQuestions, EachKindDrawsAPermutationOfItsNumbers) {
    struct Case {
        int jenis;
        int n;
    };
    // Kind 1 draws from 1 to 3, kind 2 from 1 to 30 and kind 3 from 1 to 10. Sorting a copy must
    // give exactly that range, which rules out gaps and repeats.
    for (Case c : {Case{1, 3}, Case{2, 30}, Case{3, 10}}) {
        root.RandomGenerator(c.jenis);
        ASSERT_TRUE(root.noAcakGambar);
        auto sorted = *root.noAcakGambar;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Iota(c.n)) << c.jenis;
    }
}

TEST_F(RootQuestions, TwoDrawsDifferAndTheSameSeedGivesTheSameOrder) {
    root.RandomGenerator(2);
    auto first = *root.noAcakGambar;
    root.RandomGenerator(2);
    auto second = *root.noAcakGambar;
    int same = 0;
    for (int i = 0; i < 30; ++i) same += first[i] == second[i];
    // Two unrelated orders of 30 agree in one position on average, so five or more would be very
    // unusual.
    EXPECT_LT(same, 5);
    // The first draw followed this same seed and one frame, so equality also relies on that frame
    // using no random numbers.
    Random::InitState(1234);
    root.RandomGenerator(2);
    EXPECT_EQ(*root.noAcakGambar, first);
}

TEST_F(RootQuestions, ShuffleGivesEveryOrderOfThreeAboutAsOften) {
    std::map<std::vector<int>, int> seen;
    // Enough draws that a biased shuffle (one that picks from the whole list at every step is off
    // by about a tenth for some orders) falls well outside the margin.
    for (int i = 0; i < 60000; ++i) {
        root.RandomGenerator(1);
        ++seen[*root.noAcakGambar];
    }
    ASSERT_EQ(seen.size(), 6u);
    // 60000 draws over 6 orders give 10000 each, with a standard deviation of about 91, so 400 is
    // more than four of them. The biased shuffle would give about 8889 or 11111.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, 10000, 400);
}

// An unknown kind creates no list when there is none and leaves an existing one untouched.
TEST_F(RootQuestions, AnotherKindKeepsTheOldList) {
    root.RandomGenerator(5);
    EXPECT_FALSE(root.noAcakGambar);
    root.RandomGenerator(2);
    auto drawn = *root.noAcakGambar;
    for (int jenis : {0, 4, 5, -1}) {
        root.RandomGenerator(jenis);
        EXPECT_EQ(*root.noAcakGambar, drawn) << jenis;
    }
}

// The level, mistakes and music change in the frame that sees the key, while the scene changes
// only after the fade, which is why the test waits 1.05 seconds in between.
TEST_F(RootQuestions, BackKeyOfAGameScreenSwitchesMusicResetsTheLevelAndFadesToTheGameSelection) {
    root.ChangeMusic(1);
    root.tingkat = 6;
    root.kesalahan = 2;
    auto& screen = GameObject::Create("Screen").AddComponent<BackKeyScreen>();
    screen.jenis = 2;
    platform.Frames(3);  // no key: nothing
    EXPECT_EQ(root.tingkat, 6);
    GameObject* panel = GameObject::Find("FadePanel");
    EXPECT_EQ(panel, nullptr);  // inactive

    platform.Key(KeyCode::Escape);
    platform.Frames(1);
    EXPECT_EQ(root.tingkat, 1);
    EXPECT_EQ(root.kesalahan, 0);
    EXPECT_EQ(RootInspector::music(root)->clip->name, "menu");
    EXPECT_NE(GameObject::Find("FadePanel"), nullptr);
    platform.Seconds(1.05f);
    EXPECT_EQ(SceneManager::activeSceneName(), "PilihPermainan");
}

TEST_F(RootQuestions, BackKeyOfTheSelectionScreenOnlyFadesToTheMenu) {
    root.ChangeMusic(1);
    root.tingkat = 6;
    auto& screen = GameObject::Create("Screen").AddComponent<BackKeyScreen>();
    screen.jenis = 1;
    platform.Key(KeyCode::Escape);
    platform.Frames(1);
    // Playing covers all channels of the application object, so a click would appear as a second
    // entry.
    EXPECT_EQ(Playing(root), std::vector<std::string>{"game"}) << "no click for the back key";
    EXPECT_EQ(root.tingkat, 6);
    EXPECT_EQ(RootInspector::music(root)->clip->name, "game");
    platform.Seconds(1.05f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
}

TEST_F(RootQuestions, BackKeyOfAnyOtherKindDoesNothing) {
    root.tingkat = 6;
    auto& screen = GameObject::Create("Screen").AddComponent<BackKeyScreen>();
    screen.jenis = 3;
    platform.Key(KeyCode::Escape);
    // Longer than the 1.05 seconds after which the other tests find the new scene, so a fade
    // started by mistake would have finished.
    platform.Seconds(1.5f);
    EXPECT_EQ(root.tingkat, 6);
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
}
