// The scoring rules the three quiz games share: ten questions, scores, the best score and the stars.
#pragma once
#include <string>
#include <vector>

namespace quiz {

// Questions (or levels) in one game.
inline constexpr int kQuestions = 10;

// The balloon game: ten points a right answer.
int ScoreFromCorrect(int kebenaran);
// The shadow and matching games: 100 less two a wrong move, never below 5.
int ScoreFromMistakes(int kesalahan);

// The star states requested for a score, in the order they are asked for; the last one is what
// the stars show. 70 asks for three and then two stars.
std::vector<std::string> StarStates(int score);

// Stores the score under the key when it beats the stored one (an absent key reads 0) and returns
// the best to show. An equal score leaves the store untouched.
int RecordBestScore(const std::string& key, int score);

}  // namespace quiz
