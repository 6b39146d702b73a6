// The profile layer of the preference store: up to four children share one file, each under its own keys.
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Preferences;

namespace profiles {

constexpr int kCount = 4;
// The child whose keys PlayerPrefs reads and writes, 0-3; shared by all children.
inline constexpr const char* kActiveKey = "ActiveProfile";

// True for the keys every child shares: the active child, the consent and the profiles' own pictures
// and names ("Profile0-Animal" ..).
bool IsShared(const std::string& key);
// The stored name of a child's key. The first child's keys keep their names, so a file from before
// profiles reads as the first child's; children 2-4 get "Child2." .. "Child4." in front.
std::string StoredKey(const std::string& key, int child);
// Which child a stored key belongs to and the key as that child's code names it; none for a shared key.
std::optional<std::pair<int, std::string>> Owner(const std::string& storedKey);
// The active child of a store (0 when the key is missing or out of range).
int Active(const Preferences& prefs);
// Removes every key of one child; shared keys and other children stay.
void DeleteChild(Preferences& prefs, int child);

}  // namespace profiles
}  // namespace engine
