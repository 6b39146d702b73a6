// The parent's settings of the active child, on the active child's keys.
#include "core/child_settings.h"

#include <algorithm>
#include <iterator>

#include "core/root.h"
#include "engine/core/player_prefs.h"

namespace app {

namespace {
// Moves the six settings between the preference store, a ChildSettings value and Root's switches.
// LoadChildSettings and SaveChildSettings face the store; ApplyChildSettings and SettingsFromRoot
// face Root. Root has no field for the daily limit, so that one travels only between the store and
// the value.
bool Switch(const char* key, bool fallback) {
    const int v = engine::PlayerPrefs::GetInt(key, fallback ? 1 : 0);
    // Only 0 and 1 count as stored answers; a 7 gives the fallback.
    return v == 0 || v == 1 ? v == 1 : fallback;
}
}  // namespace

ChildSettings LoadChildSettings() {
    // The member initialisers are the defaults, and a value refused below leaves them standing.
    ChildSettings s;
    s.music = Switch("Setting-Music", s.music);
    s.effects = Switch("Setting-Effects", s.effects);
    s.voice = Switch("Setting-Voice", s.voice);
    s.allLetters = Switch("Setting-AllLetters", s.allLetters);
    const int language = engine::PlayerPrefs::GetInt("Setting-Language", s.language);
    if (language == Root::kIndonesian || language == Root::kEnglish) s.language = language;
    const int minutes = engine::PlayerPrefs::GetInt("Setting-DailyMinutes", 0);
    // A stored 45 is not among the choices, so dailyMinutes stays 0, no limit.
    if (std::find(std::begin(kDailyLimits), std::end(kDailyLimits), minutes) != std::end(kDailyLimits))
        s.dailyMinutes = minutes;
    return s;
}

void SaveChildSettings(const ChildSettings& s) {
    engine::PlayerPrefs::SaveBatch({{"Setting-Music", s.music ? 1 : 0},
                                    {"Setting-Effects", s.effects ? 1 : 0},
                                    {"Setting-Voice", s.voice ? 1 : 0},
                                    {"Setting-Language", s.language},
                                    {"Setting-AllLetters", s.allLetters ? 1 : 0},
                                    {"Setting-DailyMinutes", s.dailyMinutes}});
}

void ApplyChildSettings(const ChildSettings& s, Root& root) {
    root.soundOn = s.music;
    root.effectsOn = s.effects;
    root.voiceOn = s.voice;
    root.noBahasa = s.language;
    root.allLettersOpen = s.allLetters;
}

void ApplyKeptSettings() {
    if (Root* root = Root::instance()) ApplyChildSettings(LoadChildSettings(), *root);
}

ChildSettings SettingsFromRoot(const Root& root) {
    // Starting from the saved values matters: a fresh ChildSettings would hold 0 minutes, and
    // saving that would wipe the parent's limit.
    ChildSettings s = LoadChildSettings();
    s.music = root.soundOn;
    s.effects = root.effectsOn;
    s.voice = root.voiceOn;
    s.language = root.noBahasa;
    s.allLetters = root.allLettersOpen;
    return s;
}

}  // namespace app
