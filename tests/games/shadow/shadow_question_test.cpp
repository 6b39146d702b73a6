// The question table of the shadow game: letter, window and place of the right picture.
#include <gtest/gtest.h>

#include "games/shadow/shadow_question.h"

namespace {

TEST(ShadowQuestion, TableOfValues) {
    struct Case {
        int v;
        const char* letter;
        std::array<int, 4> window;
        int correctSlot;
    };
    const Case cases[] = {
        {1, "B", {0, 1, 2, 3}, 1},      // the value is the index: 1 asks B, the picture after Alpukat
        {5, "F", {4, 5, 6, 7}, 1},      // the last value with the answer second
        {6, "G", {4, 5, 6, 7}, 2},      // from here the answer is third
        {25, "Z", {23, 24, 25, 26}, 2},
        {26, "A", {24, 25, 26, 27}, 2},  // A again, the first of the six extra pictures
        {30, "E", {28, 29, 30, 31}, 2},  // reaches entry 31, which only ever serves as a wrong choice
    };
    for (const Case& c : cases) {
        const shadow::ShadowQuestion q = shadow::QuestionFor(c.v);
        EXPECT_EQ(q.letter, c.letter) << c.v;
        EXPECT_EQ(q.window, c.window) << c.v;
        EXPECT_EQ(q.correctSlot, c.correctSlot) << c.v;
        EXPECT_EQ(q.correctPicture, c.v);
        EXPECT_EQ(q.window[q.correctSlot], c.v);
    }
}

TEST(ShadowQuestion, EveryValueStaysInsideThePictures) {
    for (int v = shadow::kQuestionValueMin; v <= shadow::kQuestionValueMax; ++v) {
        const shadow::ShadowQuestion q = shadow::QuestionFor(v);
        EXPECT_GE(q.window.front(), 0) << v;
        EXPECT_LT(q.window.back(), shadow::kPictures) << v;
    }
}

}  // namespace
