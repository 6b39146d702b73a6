// What one question value of the shadow game asks: the letter, the picture of the shadow and the
// window of four answer pictures around it.
#pragma once
#include <array>
#include <string>

namespace shadow {

inline constexpr int kQuestionValueMin = 1;
inline constexpr int kQuestionValueMax = 30;
inline constexpr int kAnswers = 4;
// Pictures a window can reach: the 26 objects, then A..F once more (the last is only ever wrong).
inline constexpr int kPictures = 32;

// The letter of entry k of the names table: "A".."Z" for 0..25, then "A".."E" for 26..30.
std::string LetterOf(int entry);

struct ShadowQuestion {
    std::string letter;                   // the asked letter
    int correctPicture = 0;               // the shadow's entry of the pictures, the value itself
    std::array<int, kAnswers> window{};   // the answer pictures in slot order
    int correctSlot = 0;                  // where the correct picture is in the window
};

// For values 1..30; others are the caller's to reject.
ShadowQuestion QuestionFor(int value);

}  // namespace shadow
