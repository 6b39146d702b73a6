// The syllable game's questions: which kind comes when, and a whole game of ten drawn at once.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace suku_kata {

enum class Kind {
    HearSyllable,   // a syllable is spoken; tap its tile
    BuildSyllable,  // a syllable is spoken; put its consonant and vowel into the two slots
    BuildWord,      // a picture and its word; put the word's syllables into the slots in order
    ReadWord,       // the word written in syllables; tap its picture
};

inline constexpr int kQuestions = 10;
// The steps a game can start at: 0 asks every kind, 3 only words to read.
inline constexpr int kLastStep = 3;
// Mistakes within one question before its answer is shown and the game moves on.
inline constexpr int kMistakesBeforeAnswer = 3;

// Questions 1-3 hear, 4-6 build a syllable, 7-8 build a word, 9-10 read; each step starts one kind
// further along. `question` counts from 0.
Kind KindOf(int question, int step);

struct Question {
    Kind kind = Kind::HearSyllable;
    std::string word;                   // no two questions of a game share one
    std::string syllable;               // the syllable spoken (hear and build-the-syllable)
    std::vector<std::string> tiles;     // the text of Tile0, Tile1, ...
    std::vector<std::string> slots;     // what each slot takes, in order
    std::vector<std::string> pictures;  // the words of Picture0, Picture1, ...
    int rightTile = -1;                 // hear: the tile to tap
    int rightPicture = -1;              // read: the picture to tap
};

// An int in [min, max); the game passes the app's seeded source.
using Range = std::function<int(int min, int max)>;

// Ten questions from a shuffled word list, kinds by step.
std::array<Question, kQuestions> DrawGame(int step, const Range& range);

// The word written for reading: "sa-pi".
std::string Spelled(const std::string& word);

}  // namespace suku_kata
