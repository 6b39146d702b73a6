// The syllable game's words and syllables: header-only, so the content tests read the same list.
#pragma once
#include <array>
#include <string_view>

namespace suku_kata {

// Words of two open syllables (consonant, vowel, consonant, vowel) a small child knows and a
// picture shows at a glance; why each was chosen is in this folder's README. The picture of a
// word is "kata/<word>.svg", its voice "sk_kata_<word>" whole and "sk_eja_<word>" syllable by
// syllable.
inline constexpr std::array<std::string_view, 40> kWords{
    "bola", "buku", "topi", "dasi", "meja", "batu", "roda", "kaki", "mata", "gigi",
    "susu", "madu", "kopi", "pita", "nasi", "gula", "paku", "palu", "kayu", "pipa",
    "dadu", "kado", "peta", "labu", "roti", "sate", "tebu", "teko", "hati", "bulu",
    "tali", "sapi", "kuda", "cabe", "peti", "guci", "lele", "ceri", "leci", "yoyo",
};

// The five vowels in the order they are taught, and the consonants the syllables are made of.
inline constexpr std::string_view kVowels = "aiueo";
inline constexpr std::string_view kConsonants = "bcdghjklmnprstwy";

// Every word is four letters, so its syllables are its halves.
constexpr std::string_view FirstSyllable(std::string_view word) { return word.substr(0, 2); }
constexpr std::string_view SecondSyllable(std::string_view word) { return word.substr(2, 2); }

constexpr bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }
constexpr bool IsConsonant(char c) { return kConsonants.find(c) != std::string_view::npos; }
// A consonant of the list followed by a vowel.
constexpr bool IsOpenSyllable(std::string_view s) { return s.size() == 2 && IsConsonant(s[0]) && IsVowel(s[1]); }
constexpr bool IsTwoOpenSyllables(std::string_view w) {
    return w.size() == 4 && IsOpenSyllable(FirstSyllable(w)) && IsOpenSyllable(SecondSyllable(w));
}

}  // namespace suku_kata
