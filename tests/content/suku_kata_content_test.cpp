// The syllable game's words: forty at least, each two open syllables of the game's letters, none
// twice, and every syllable a question can ask (a consonant with a vowel, or a vowel) spoken.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "games/suku_kata/suku_kata_words.h"

namespace {

using namespace suku_kata;

static_assert(kWords.size() >= 40);

TEST(SukuKataWords, AreTwoOpenSyllablesEachAndDistinct) {
    std::set<std::string_view> seen;
    for (std::string_view w : kWords) {
        EXPECT_TRUE(IsTwoOpenSyllables(w)) << w;
        EXPECT_TRUE(seen.insert(w).second) << w << " twice";
    }
}

// The rule itself, on words it must take and refuse.
TEST(SukuKataWords, TheRuleTakesOnlyTwoOpenSyllables) {
    struct Case {
        std::string_view word;
        bool open;
    };
    for (Case c : {Case{"sapi", true}, {"kuda", true}, {"kue", false}, {"sepatu", false}, {"ikan", false},
                   {"bola ", false}, {"Bola", false}, {"fasi", false}, {"baaa", false}}) {
        EXPECT_EQ(IsTwoOpenSyllables(c.word), c.open) << c.word;
    }
}

// A syllable of a word with no clip would be silent in the game; the clips' sound is checked with
// the other voice lines.
TEST(SukuKataWords, EverySyllableAndWordHasItsClip) {
    const std::filesystem::path voice = std::filesystem::path(ABJAD_ASSET_DIR) / "voice";
    auto has = [&](const std::string& id) { return std::filesystem::exists(voice / (id + ".ogg")); };
    for (std::string_view w : kWords) {
        EXPECT_TRUE(has("sk_" + std::string(FirstSyllable(w)))) << w;
        EXPECT_TRUE(has("sk_" + std::string(SecondSyllable(w)))) << w;
        EXPECT_TRUE(has("sk_kata_" + std::string(w))) << w;
        EXPECT_TRUE(has("sk_eja_" + std::string(w))) << w;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ABJAD_ASSET_DIR) / "kata" / (std::string(w) + ".svg")))
            << w;
    }
    for (char v : kVowels) EXPECT_TRUE(has("sk_" + std::string(1, v))) << v;
}

}  // namespace
