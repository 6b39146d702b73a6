// The shared scoring rules: scores from right answers and from wrong moves, stars, the best score.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "games/quiz/quiz_rules.h"

namespace {

using States = std::vector<std::string>;

TEST(QuizRules, ScoreFromMistakesFallsByTwoAndStopsAtFive) {
    struct Case {
        int kesalahan, score;
    };
    for (Case c : {Case{0, 100}, {1, 98}, {14, 72}, {15, 70}, {16, 68}, {24, 52}, {25, 50}, {47, 6}, {48, 5},
                   {49, 5}, {500, 5}})
        EXPECT_EQ(quiz::ScoreFromMistakes(c.kesalahan), c.score) << c.kesalahan;
    EXPECT_EQ(quiz::ScoreFromCorrect(0), 0);
    EXPECT_EQ(quiz::ScoreFromCorrect(7), 70);
    EXPECT_EQ(quiz::ScoreFromCorrect(10), 100);
}

TEST(QuizRules, StarsAtTheBoundaries) {
    struct Case {
        int score;
        States states;
    };
    for (const Case& c : {Case{100, {"Bintang3"}}, {72, {"Bintang3"}}, {71, {"Bintang3"}},
                          {70, {"Bintang3", "Bintang2"}},  // the last request is what shows
                          {69, {"Bintang2"}}, {51, {"Bintang2"}}, {50, {"Bintang1"}}, {5, {"Bintang1"}},
                          {0, {"Bintang1"}}})
        EXPECT_EQ(quiz::StarStates(c.score), c.states) << c.score;
}

TEST(QuizRules, BestScoreIsStoredOnlyWhenBeaten) {
    struct Case {
        std::optional<int> stored;
        int score;
        int best;
        std::optional<int> after;  // what the store holds afterwards
    };
    const Case cases[] = {
        {std::nullopt, 80, 80, 80},
        {std::nullopt, 0, 0, std::nullopt},  // 0 does not beat an absent best, which reads 0
        {50, 70, 70, 70},
        {70, 70, 70, 70},
        {90, 60, 90, 90},
        {150, 100, 150, 150},  // a stored best above any reachable score stays
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        if (c.stored) engine.prefs().SetInt("Best", *c.stored);
        EXPECT_EQ(quiz::RecordBestScore("Best", c.score), c.best) << c.score;
        ASSERT_EQ(engine.prefs().HasKey("Best"), c.after.has_value()) << c.score;
        if (c.after) {
            EXPECT_EQ(engine.prefs().GetInt("Best", -1), *c.after) << c.score;
        }
    }
}

}  // namespace
