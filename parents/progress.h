// What the progress page shows of the active child, read from its keys.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parents {

inline constexpr int kLetters = 26;

struct LetterMark {
    char letter = 'A';
    int stars = 0;             // 0-3
    int memoryStars = -1;      // -1 where that level has not been played
};

struct Progress {
    std::array<LetterMark, 2 * kLetters> letters;  // A-Z, then a-z
    std::vector<std::pair<std::string, int>> bestScores;  // game key without "BestScore", best
    std::optional<int> syllableStep;
    int secondsToday = 0;
    std::array<int, 7> lastWeek{};  // seconds, six days ago first, today last
    std::vector<char> mostRetries;  // at most five, most first
};

// `today` is the local date as YYYYMMDD.
Progress ReadProgress(int today);

// Dates as YYYYMMDD: the local date now, and the date `days` before a date.
int LocalDay();
int DaysBefore(int day, int days);

// The keys of the play time and the retries, per child.
std::string PlayedKey(int day);
std::string RetriesKey(int letterIndex);  // 0-25 capitals, 26-51 small letters

}  // namespace parents
