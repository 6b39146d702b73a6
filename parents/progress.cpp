// Reading the progress page's figures from the active child's keys.
#include "parents/progress.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/core/profile_keys.h"

namespace parents {

namespace {
// Gathers the progress page's figures from the active child's keys into one Progress, changing
// nothing in the store. ReadProgress walks the 52 letters, then the whole store for best scores,
// then the seven days up to the date it is given. Stars and seconds are brought into range on the
// way, so the page can use them unchecked.
std::string LetterKey(int index, const char* what) {
    // Index 27 is the small b: "Shape-angka" + 27 % 26 + "-Stars" gives "Shape-angka1-Stars".
    const char* kind = index < kLetters ? "Shape-huruf" : "Shape-angka";
    return kind + std::to_string(index % kLetters) + what;
}
}  // namespace

std::string PlayedKey(int day) { return "Played-" + std::to_string(day); }
std::string RetriesKey(int letterIndex) { return "Retries-" + std::to_string(letterIndex); }

int LocalDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int DaysBefore(int day, int days) {
    using namespace std::chrono;
    const year_month_day date{year{day / 10000}, month{static_cast<unsigned>(day / 100 % 100)},
                              std::chrono::day{static_cast<unsigned>(day % 100)}};
    // Going through sys_days makes the calendar right across months and years: one day before 1
    // March is the last of February, where plain subtraction on YYYYMMDD would give day 0.
    const year_month_day before{sys_days{date} - std::chrono::days{days}};
    return static_cast<int>(before.year()) * 10000 + static_cast<int>(static_cast<unsigned>(before.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(before.day()));
}

Progress ReadProgress(int today) {
    namespace P = engine::PlayerPrefs;
    Progress p;
    std::vector<std::pair<int, char>> retries;
    for (int i = 0; i < 2 * kLetters; ++i) {
        LetterMark& mark = p.letters[i];
        mark.letter = static_cast<char>((i < kLetters ? 'A' : 'a') + i % kLetters);
        mark.stars = std::clamp(P::GetInt(LetterKey(i, "-Stars"), 0), 0, 3);
        const std::string memory = LetterKey(i, "-Memory-Stars");
        // The key's presence is tested first, to tell a level played with 0 stars from one never
        // played (-1).
        if (P::HasKey(memory)) mark.memoryStars = std::clamp(P::GetInt(memory, 0), 0, 3);
        const int tries = P::GetInt(RetriesKey(i), 0);
        if (tries > 0) retries.emplace_back(tries, mark.letter);
    }
    // The stable sort leaves letters with equal retries in alphabet order, capitals first.
    std::stable_sort(retries.begin(), retries.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < retries.size() && i < 5; ++i) p.mostRetries.push_back(retries[i].second);

    // The best scores are the child's keys that start with "BestScore", in the store's order.
    const engine::Preferences& store = engine::Engine::current().prefs();
    const int child = engine::profiles::Active(store);
    for (const auto& [stored, value] : store.values()) {
        auto owner = engine::profiles::Owner(stored);
        if (!owner || owner->first != child || owner->second.rfind("BestScore", 0) != 0) continue;
        // Values that are not whole numbers are passed over. The 9 is the length of "BestScore",
        // so "BestScoreBalonHuruf" becomes "BalonHuruf", the name the page picks its picture by.
        if (auto* best = std::get_if<int>(&value)) p.bestScores.emplace_back(owner->second.substr(9), *best);
    }
    if (P::HasKey("SukuKataStep")) p.syllableStep = P::GetInt("SukuKataStep", 0);

    // Six days back goes to index 0 and today to index 6; a day without a record counts as 0.
    for (int back = 6; back >= 0; --back) p.lastWeek[6 - back] = std::max(0, P::GetInt(PlayedKey(DaysBefore(today, back)), 0));
    p.secondsToday = p.lastWeek[6];
    return p;
}

}  // namespace parents
