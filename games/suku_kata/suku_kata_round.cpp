// Drawing the syllable game's questions from the word list.
#include "games/suku_kata/suku_kata_round.h"

#include <algorithm>
#include <numeric>

#include "games/suku_kata/suku_kata_words.h"

namespace suku_kata {

namespace {

// Draws a whole game at once: DrawGame shuffles the word list, gives each question a word and a
// kind from KindOf, and lets a helper for that kind add wrong choices and mix them. All chance
// comes from the range function handed in, so the same sequence of results gives the same game.
// Its upper bound must be exclusive, because results are used directly as indices.
template <typename T>
void Shuffle(std::vector<T>& items, const Range& range) {
    const int n = static_cast<int>(items.size());
    // Position i swaps with one from i to n - 1, itself included. For four items that is three
    // draws; an empty list or a single item needs none.
    for (int i = 0; i + 1 < n; ++i) std::swap(items[i], items[range(i, n)]);
}

std::string Syllable(char consonant, char vowel) { return {consonant, vowel}; }

// Three or four tiles that share the consonant or the vowel of the syllable, shuffled.
void HearTiles(Question& q, const Range& range) {
    const char consonant = q.syllable[0], vowel = q.syllable[1];
    std::vector<std::string> others;
    if (range(0, 2) == 0) {
        for (char v : kVowels)
            if (v != vowel) others.push_back(Syllable(consonant, v));
    } else {
        for (char c : kConsonants)
            if (c != consonant) others.push_back(Syllable(c, vowel));
    }
    Shuffle(others, range);
    // Needs three others, so both letter lists must hold at least four entries. The right syllable
    // was left out of others and therefore appears once.
    q.tiles = {q.syllable, others[0], others[1], others[2]};
    Shuffle(q.tiles, range);
    q.rightTile = static_cast<int>(std::find(q.tiles.begin(), q.tiles.end(), q.syllable) - q.tiles.begin());
}

// The word's two syllables and a third of the first one's consonant that is neither.
void WordTiles(Question& q, const Range& range) {
    const std::string first(FirstSyllable(q.word)), second(SecondSyllable(q.word));
    std::vector<std::string> decoys;
    for (char v : kVowels) {
        const std::string s = Syllable(first[0], v);
        // For "babi" both "ba" and "bi" are left out, so the third tile fits neither slot.
        if (s != first && s != second) decoys.push_back(s);
    }
    q.slots = {first, second};
    // A word that repeats its syllable gets two equal tiles, and either fits either slot, as
    // answers are compared by text.
    q.tiles = {first, second, decoys[range(0, static_cast<int>(decoys.size()))]};
    Shuffle(q.tiles, range);
}

void ReadPictures(Question& q, const std::vector<std::string>& words, const Range& range) {
    std::vector<std::string> others;
    for (const std::string& w : words)
        if (w != q.word) others.push_back(w);
    Shuffle(others, range);
    // Takes two wrong words, so the list must hold at least three different ones.
    q.pictures = {q.word, others[0], others[1]};
    Shuffle(q.pictures, range);
    q.rightPicture = static_cast<int>(std::find(q.pictures.begin(), q.pictures.end(), q.word) - q.pictures.begin());
}

}  // namespace

Kind KindOf(int question, int step) {
    // At step 0 questions 0 to 2 give kind 0, 3 to 5 kind 1, 6 and 7 kind 2, 8 and 9 kind 3. An
    // effective step of 1 moves each up by one, capped at 3, so question 0 gives kind 1 and
    // questions 6 to 9 give kind 3.
    const int base = question < 3 ? 0 : question < 6 ? 1 : question < 8 ? 2 : 3;
    return static_cast<Kind>(std::min(base + std::clamp(step, 0, kLastStep), 3));
}

std::array<Question, kQuestions> DrawGame(int step, const Range& range) {
    std::vector<std::string> words(kWords.begin(), kWords.end());
    Shuffle(words, range);
    std::array<Question, kQuestions> game;
    for (int i = 0; i < kQuestions; ++i) {
        Question& q = game[i];
        q.kind = KindOf(i, step);
        // Taking the shuffled words in order keeps a word from being asked twice; the list must
        // hold at least kQuestions of them.
        q.word = words[i];
        switch (q.kind) {
            case Kind::HearSyllable:
                q.syllable = std::string(range(0, 2) == 0 ? FirstSyllable(q.word) : SecondSyllable(q.word));
                HearTiles(q, range);
                break;
            case Kind::BuildSyllable:
                q.syllable = std::string(range(0, 2) == 0 ? FirstSyllable(q.word) : SecondSyllable(q.word));
                // The consonant comes first and the vowels follow in list order, unshuffled. For
                // "bo" the slots are "b" and "o".
                q.tiles = {std::string(1, q.syllable[0])};
                for (char v : kVowels) q.tiles.emplace_back(1, v);
                q.slots = {q.tiles[0], std::string(1, q.syllable[1])};
                break;
            case Kind::BuildWord: WordTiles(q, range); q.pictures = {q.word}; break;
            case Kind::ReadWord: ReadPictures(q, words, range); break;
        }
    }
    return game;
}

std::string Spelled(const std::string& word) {
    // "bola" becomes "bo-la"; a word of any other length is returned unchanged.
    return word.size() == 4 ? word.substr(0, 2) + "-" + word.substr(2, 2) : word;
}

}  // namespace suku_kata
