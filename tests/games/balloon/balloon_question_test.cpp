// Tests of what each balloon question value asks.
#include <gtest/gtest.h>

#include "games/balloon/balloon_question.h"

namespace {

// A row of the value table: value is the input to QuestionFor and the other three fields are what
// it must give back. Value 27 shows how they part ways: the letter starts again at A while first
// goes on to 26.
struct QuestionCase {
    int value;
    const char* letter;
    const char* picture;
    int first;
};

class BalloonQuestionTable : public testing::TestWithParam<QuestionCase> {};

TEST_P(BalloonQuestionTable, LetterPictureAndWindow) {
    const QuestionCase c = GetParam();
    balloon::BalloonQuestion q = balloon::QuestionFor(c.value);
    EXPECT_EQ(q.letter, c.letter);
    EXPECT_EQ(q.jawabanBenar, c.picture);
    EXPECT_EQ(q.firstPicture, c.first);
}

// The letters wrap after Z; the window of four always starts one below the value.
INSTANTIATE_TEST_SUITE_P(Values, BalloonQuestionTable,
                         testing::Values(QuestionCase{1, "A", "Balon_A", 0}, QuestionCase{2, "B", "Balon_B", 1},
                                         QuestionCase{7, "G", "Balon_G", 6}, QuestionCase{26, "Z", "Balon_Z", 25},
                                         QuestionCase{27, "A", "Balon_A", 26}, QuestionCase{30, "D", "Balon_D", 29},
                                         QuestionCase{33, "G", "Balon_G", 32}));

// An empty expected letter means the name is not a balloon's. The prefix match is case-sensitive,
// so "balon_K" yields nothing, and "Balon_" has the prefix but no letter after it.
TEST(BalloonPictureName, ReadsTheLetterBackOnlyFromBalloonNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Balon_K", "K"}, {"Balon_A", "A"}, {"Balon_", ""}, {"balon_K", ""}, {"Balon", ""}, {"", ""}, {"Alpukat", ""},
    };
    for (auto [name, letter] : cases) EXPECT_EQ(balloon::LetterOfBalloonPicture(name), letter) << name;
    // A round trip ties the two functions together: if the prefix changes in one of them, this
    // line fails.
    EXPECT_EQ(balloon::LetterOfBalloonPicture(balloon::BalloonPictureName("Q")), "Q");
}

}  // namespace
