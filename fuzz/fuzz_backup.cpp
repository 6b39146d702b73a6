// Fuzzes the backup reader: any bytes are read without harm, and a backup it accepts, once put in a
// store, is written out again as one it reads to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/player_prefs.h"
#include "parents/backup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const parents::BackupCheck check = parents::ReadBackup(text);
    if (!check.ok) {
        if (!check.entries.empty() || check.error.empty()) std::abort();
        return 0;
    }
    engine::Preferences store;
    parents::ApplyBackup(store, check.entries);
    const parents::BackupCheck again = parents::ReadBackup(parents::ExportBackup(store));
    if (!again.ok || again.entries.size() != check.entries.size()) std::abort();
    for (const auto& [key, value] : again.entries)
        if (store.values().at(key) != value) std::abort();
    return 0;
}
