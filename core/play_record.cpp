// The retries of each letter, on the active child's keys.
#include "core/play_record.h"

#include <string>

#include "engine/core/player_prefs.h"

namespace app {

void CountRetry(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= 52) return;
    const std::string key = "Retries-" + std::to_string(letterIndex);
    const int tries = engine::PlayerPrefs::GetInt(key, 0);
    // Saved with the next save of the store, not a write of its own for every slip of a finger.
    if (tries < 1000000000) engine::PlayerPrefs::SetInt(key, tries + 1);
}

}  // namespace app
