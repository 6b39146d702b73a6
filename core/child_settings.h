// The parent's settings of the active child: read, kept and put into effect.
#pragma once

class Root;

namespace app {

// Saved per child under "Setting-Music", "Setting-Effects", "Setting-Voice" (1 on, 0 off),
// "Setting-Language" (1 Indonesian, 2 English), "Setting-AllLetters" (0 or 1) and
// "Setting-DailyMinutes" (0 for no limit).
struct ChildSettings {
    bool music = true;
    bool effects = true;
    bool voice = true;
    int language = 1;
    bool allLetters = false;
    int dailyMinutes = 0;
    bool operator==(const ChildSettings&) const = default;
};

// The daily limits a parent can choose, off first.
inline constexpr int kDailyLimits[] = {0, 10, 20, 30, 60};

// The active child's settings; a missing or out-of-range value reads as its default.
ChildSettings LoadChildSettings();
// Writes all six in one batch.
void SaveChildSettings(const ChildSettings& settings);
// Sets Root's switches (music, effects, voice, language, letters); does not start or stop the music.
void ApplyChildSettings(const ChildSettings& settings, Root& root);
// Reads the active child's settings and puts them into effect on the running Root, if there is one.
void ApplyKeptSettings();
// What Root's switches are now, with the daily limit kept as saved: the options box saves this.
ChildSettings SettingsFromRoot(const Root& root);

}  // namespace app
