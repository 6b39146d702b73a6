// The letter sets of the content, read once per run.
#pragma once
#include <string>

#include "tracing/letter_data.h"

namespace app {

// The set in the content file `key` ("letters/capitals.txt"), read from the platform's asset folder
// (the build's one when the platform has none) the first time it is asked for in this engine. A
// missing or unreadable file gives an empty set and one warning.
const LetterSet& LetterSetFile(const std::string& key);

inline constexpr char kCapitalLetters[] = "letters/capitals.txt";
inline constexpr char kSmallLetters[] = "letters/small.txt";

}  // namespace app
