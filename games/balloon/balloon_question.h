// BalloonQuestion: the letter, the right balloon and the first balloon of a question.
#pragma once
#include <string>

namespace balloon {

// What one question value (1..33) asks: the letter, the name of the right balloon picture, and
// the first of the four consecutive balloon pictures shown with it.
struct BalloonQuestion {
    std::string letter;        // "A".."Z"
    std::string jawabanBenar;  // "Balon_" + letter
    int firstPicture = 0;      // 0-based; the pictures firstPicture .. firstPicture + 3
};

inline constexpr int kQuestionValueMin = 1;
inline constexpr int kQuestionValueMax = 33;
inline constexpr int kBalloonCount = 4;

// The letter wraps after Z (27 asks A again); values outside 1..33 are the caller's to reject.
BalloonQuestion QuestionFor(int value);

// "Balon_" + letter.
std::string BalloonPictureName(const std::string& letter);

// The letter a balloon picture carries ("Balon_K" -> "K"); empty for any other name.
std::string LetterOfBalloonPicture(const std::string& pictureName);

}  // namespace balloon
