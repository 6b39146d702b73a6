// The backup of every child's progress and settings: one plain text file, written and checked.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/player_prefs.h"

namespace parents {

// The first line of a backup; a file with any other first line is refused.
inline constexpr const char* kBackupHeader = "abjad-backup 1";
inline constexpr std::uint64_t kBackupLimit = 1u << 20;

// "abjad-backup 1", one `key=value` a line with the stored key names (children 2-4 as "Child2." ..),
// and a last line `end=N` with the number of entries, so a cut-off file is seen. Keys the backup does
// not know are left out with a warning.
std::string ExportBackup(const engine::Preferences& prefs);

struct BackupCheck {
    bool ok = false;
    std::string error;  // one line for the parent when not ok
    engine::Preferences::Batch entries;
};
// Checks every line: header and version, known keys, numbers in range, the end count, at most 1 MB,
// text only. Any fault refuses the whole file.
BackupCheck ReadBackup(const std::string& text);

// Replaces every child's keys and the profiles with the backup's, written with one save.
bool ApplyBackup(engine::Preferences& prefs, const engine::Preferences::Batch& entries);

// Replaces one child's keys with that child's keys in the backup; the other children and the shared
// keys stay as they are. One save.
bool ApplyBackupChild(engine::Preferences& prefs, const engine::Preferences::Batch& entries, int child);

// True when the key (as stored) is one a backup carries.
bool KnownKey(const std::string& storedKey);

}  // namespace parents
