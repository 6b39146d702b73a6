// The syllable game's questions drawn over many seeds: kinds by step, no word twice, tiles that
// hold their answer once and decoys that are not in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "games/suku_kata/suku_kata_game_controller.h"
#include "games/suku_kata/suku_kata_round.h"
#include "games/suku_kata/suku_kata_words.h"

using namespace suku_kata;

namespace {

// The generator is made anew from the seed on each call, so nothing carries over from one game to
// the next and a failing seed can be replayed alone.
std::array<Question, kQuestions> Draw(int step, unsigned seed) {
    std::mt19937 gen(seed);
    // The callback's upper bound is exclusive while the distribution's is inclusive, hence max -
    // 1: (0, 4) yields 0 to 3. An empty range returns min, because the distribution requires its
    // lower bound not to exceed its upper one.
    return DrawGame(step, [&](int min, int max) { return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(gen); });
}

}  // namespace

TEST(SukuKataRound, KindsComeInStepsAndEachStepStartsOneFurther) {
    using K = Kind;
    const K H = K::HearSyllable, S = K::BuildSyllable, W = K::BuildWord, R = K::ReadWord;
    const std::vector<std::vector<K>> byStep = {
        {H, H, H, S, S, S, W, W, R, R},
        {S, S, S, W, W, W, R, R, R, R},
        {W, W, W, R, R, R, R, R, R, R},
        {R, R, R, R, R, R, R, R, R, R},
    };
    for (int step = 0; step < 4; ++step)
        for (int q = 0; q < kQuestions; ++q) EXPECT_EQ(KindOf(q, step), byStep[step][q]) << step << " " << q;
    // Steps outside 0 to 3 act like the nearest end of the table: 7 like step 3, -2 like step 0,
    // the only row that opens with H.
    EXPECT_EQ(KindOf(0, 7), R) << "a step past the last reads only";
    EXPECT_EQ(KindOf(0, -2), H);
}

TEST(SukuKataRound, EveryQuestionHoldsItsAnswerOnceAndNoWordRepeats) {
    // seed % 4 cycles through the steps, so the 200 seeds give 50 games for each.
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        const auto game = Draw(static_cast<int>(seed % 4), seed);
        // Made per game: a word may come back under another seed, but not within the same ten
        // questions.
        std::set<std::string> words;
        for (const Question& q : game) {
            EXPECT_TRUE(words.insert(q.word).second) << q.word << " twice";
            switch (q.kind) {
                case Kind::HearSyllable: {
                    ASSERT_EQ(q.tiles.size(), 4u);
                    EXPECT_EQ(std::count(q.tiles.begin(), q.tiles.end(), q.syllable), 1);
                    // A negative index would read outside the tiles on the next line, so the test
                    // stops here instead.
                    ASSERT_GE(q.rightTile, 0);
                    EXPECT_EQ(q.tiles[q.rightTile], q.syllable);
                    EXPECT_TRUE(q.word.starts_with(q.syllable) || q.word.ends_with(q.syllable));
                    // The four tiles must agree on one letter, either the first or the second.
                    // With "sa" as the answer, "si" and "su" fit together, as do "ba" and "ma",
                    // but "si" beside "ba" fails both checks.
                    const bool sameConsonant = std::all_of(q.tiles.begin(), q.tiles.end(), [&](auto& t) { return t[0] == q.syllable[0]; });
                    const bool sameVowel = std::all_of(q.tiles.begin(), q.tiles.end(), [&](auto& t) { return t[1] == q.syllable[1]; });
                    EXPECT_TRUE(sameConsonant || sameVowel);
                    for (auto& t : q.tiles) EXPECT_TRUE(IsOpenSyllable(t)) << t;
                    break;
                }
                case Kind::BuildSyllable:
                    // The order is fixed, consonant first and then the vowels: "pi" gives p, a, i,
                    // u, e, o, with the slots p and i.
                    EXPECT_EQ(q.tiles, (std::vector<std::string>{q.syllable.substr(0, 1), "a", "i", "u", "e", "o"}));
                    EXPECT_EQ(q.slots, (std::vector<std::string>{q.syllable.substr(0, 1), q.syllable.substr(1, 1)}));
                    break;
                case Kind::BuildWord: {
                    ASSERT_EQ(q.tiles.size(), 3u);
                    EXPECT_EQ(q.slots, (std::vector<std::string>{q.word.substr(0, 2), q.word.substr(2, 2)}));
                    EXPECT_EQ(q.pictures, std::vector<std::string>{q.word});
                    int decoys = 0;
                    // Each comparison adds 0 or 1, so for "sapi" only a tile that is neither "sa"
                    // nor "pi" counts.
                    for (auto& t : q.tiles) decoys += t != q.slots[0] && t != q.slots[1];
                    EXPECT_EQ(decoys, 1);
                    break;
                }
                case Kind::ReadWord:
                    ASSERT_EQ(q.pictures.size(), 3u);
                    // A set drops duplicates, so three entries mean three different pictures.
                    EXPECT_EQ(std::set<std::string>(q.pictures.begin(), q.pictures.end()).size(), 3u);
                    ASSERT_GE(q.rightPicture, 0);
                    EXPECT_EQ(q.pictures[q.rightPicture], q.word);
                    break;
            }
        }
    }
}

TEST(SukuKataRound, TheSameDrawsGiveTheSameGame) {
    const auto a = Draw(0, 42), b = Draw(0, 42), c = Draw(0, 43);
    auto words = [](const auto& g) {
        std::vector<std::string> w;
        for (auto& q : g) w.push_back(q.word);
        return w;
    };
    EXPECT_EQ(words(a), words(b));
    EXPECT_NE(words(a), words(c));
}

TEST(SukuKataRound, AWordIsWrittenInItsSyllables) {
    EXPECT_EQ(Spelled("sapi"), "sa-pi");
    EXPECT_EQ(Spelled("bola"), "bo-la");
    // Three letters do not make two pairs, and the word comes back unchanged.
    EXPECT_EQ(Spelled("odd"), "odd");
}

// Every row the game lays out keeps its tiles apart, big and on a 1920-unit-wide canvas.
TEST(SukuKataRound, TileRowsKeepTheirTilesApartAndOnScreen) {
    using C = SukuKataGameController;
    // The tile counts of BuildWord, HearSyllable and BuildSyllable questions.
    for (int count : {3, 4, 6}) {
        SCOPED_TRACE(count);
        for (int t = 0; t < count; ++t) {
            // TileX is a tile's centre measured from the middle of the canvas, so half a tile is
            // added to reach its outer edge, which must stay 20 units inside the 960 half-width.
            EXPECT_LE(std::abs(C::TileX(t, count)) + C::kTileSize / 2, 960 - 20);
            if (t > 0) {
                EXPECT_GE(C::TileX(t, count) - C::TileX(t - 1, count), C::kTileSize + 20);
            }
        }
        EXPECT_FLOAT_EQ(C::TileX(0, count), -C::TileX(count - 1, count)) << "centred";
    }
}
