// The profile layer: mapping a child's keys to the names they are stored under.
#include "engine/core/profile_keys.h"

#include <vector>

#include "engine/core/player_prefs.h"

namespace engine::profiles {

namespace {
// Children count from 0 but stored names from 1, so child 1 gets "Child2.".
std::string Prefix(int child) { return "Child" + std::to_string(child + 1) + "."; }

bool StartsWith(const std::string& s, const std::string& start) { return s.compare(0, start.size(), start) == 0; }
}  // namespace

bool IsShared(const std::string& key) {
    if (key == kActiveKey || key == "GDPR") return true;
    // The length test comes first so that key[7] and key[8] exist. Just one digit fits:
    // "Profile10-Name" has '0' where the dash must be and is not shared.
    return key.size() > 8 && StartsWith(key, "Profile") && key[7] >= '0' && key[7] <= '9' && key[8] == '-';
}

std::string StoredKey(const std::string& key, int child) {
    if (child <= 0 || child >= kCount || IsShared(key)) return key;
    return Prefix(child) + key;
}

std::optional<std::pair<int, std::string>> Owner(const std::string& storedKey) {
    if (IsShared(storedKey)) return std::nullopt;
    // Starts at 1 because child 0 has no prefix; "Child2.Coins" gives 1 and "Coins".
    for (int child = 1; child < kCount; ++child) {
        const std::string prefix = Prefix(child);
        if (StartsWith(storedKey, prefix)) return std::make_pair(child, storedKey.substr(prefix.size()));
    }
    // Whatever matches no prefix falls to the first child, even "Child5.Coins".
    return std::make_pair(0, storedKey);
}

int Active(const Preferences& prefs) {
    const int child = prefs.GetInt(kActiveKey, 0);
    return child >= 0 && child < kCount ? child : 0;
}

void DeleteChild(Preferences& prefs, int child) {
    // values() refers to the store's live map, so the keys are copied out first and deleted after
    // the walk, which erasing could break.
    std::vector<std::string> doomed;
    for (const auto& [key, value] : prefs.values()) {
        auto owner = Owner(key);
        if (owner && owner->first == child) doomed.push_back(key);
    }
    for (const auto& key : doomed) prefs.DeleteKey(key);
}

}  // namespace engine::profiles
