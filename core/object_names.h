// The object of each letter (Alpukat .. Zebra) and the indexes the games share.
#pragma once
#include <array>
#include <string>

namespace app {

// The object of each letter, A to Z: what the pictures, the object voice clips and the games share.
inline constexpr std::array<const char*, 26> kObjectNames = {
    "Alpukat", "Belimbing", "Ceri",     "Delima",  "Ember",   "Fosil",    "Gurita",  "Hiu",     "Ikan",
    "Jeruk",   "Kupu-kupu", "Leci",     "Mangga",  "Nanas",   "Obeng",    "Pisang",  "Quince",  "Rambutan",
    "Stroberi", "Teripang", "Udang",    "Vas",     "Wereng",  "Xilofon",  "Yoyo",    "Zebra"};

// 0..25 for "A".."Z" or "a".."z" (exactly one character), else -1.
int LetterIndex(const std::string& letter);
// 0..25 for the capital letter or the object's name, else -1.
int ObjectIndex(const std::string& name);

}  // namespace app
