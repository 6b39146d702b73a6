// The preferences store: values in memory, loaded from and saved to one file.
#include "engine/core/player_prefs.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/safe_file.h"

namespace engine {

namespace {
constexpr double kFirstBackoff = 1.0;
constexpr double kLongestBackoff = 30.0;
constexpr const char* kDamagedSuffix = ".damaged";
}  // namespace

Preferences::Preferences(std::string filePath, Access access) : filePath_(std::move(filePath)), access_(access) {
    // Only the copy that owns the folder may tidy it; a temporary left there is from a killed save.
    if (saving()) RemoveStaleTemporaries(filePath_);
    FileRead file = ReadWholeFile(filePath_);
    if (file.status == FileRead::Status::Absent) return;
    if (file.status == FileRead::Status::Unreadable) {
        unreadableInPlace_ = true;
        Debug::LogWarning("Preferences: cannot read " + filePath_ + " (" + file.why + "); starting from defaults" +
                          (saving() ? ", and the file will be kept beside the new one" : ""));
        return;
    }
    ParseResult parsed = Parse(file.bytes);
    values_ = std::move(parsed.values);
    if (!parsed.damaged()) return;
    damagedBytes_ = std::move(file.bytes);
    std::string what = "kept " + std::to_string(values_.size()) + " entries, dropped " +
                       std::to_string(parsed.droppedLines) + " unreadable lines" +
                       (parsed.endMissing ? ", and the end of the file is missing" : "");
    Debug::LogWarning("Preferences: " + filePath_ + " is damaged: " + what +
                      (saving() ? "; the file will be kept beside the new one" : ""));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Preferences::Set(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    dirty_ = true;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Sets the old file aside once, before anything replaces it: a copy of a damaged one, the
// unreadable one itself moved.
bool Preferences::KeepDamagedFile(std::string& why) {
    if (!damagedBytes_ && !unreadableInPlace_) return true;
    const std::string aside = FreeNameBeside(filePath_, kDamagedSuffix);
    if (damagedBytes_) {
        if (!WriteFileAtomically(aside, *damagedBytes_, why)) return false;
        damagedBytes_.reset();
    } else {
        if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
            why = "cannot move the unreadable file aside";
            return false;
        }
        unreadableInPlace_ = false;
    }
    Debug::Log("Preferences: the earlier file is kept as " + aside);
    return true;
}

bool Preferences::Write() {
    ++writeAttempts_;
    std::string why;
    if (KeepDamagedFile(why) && WriteFileAtomically(filePath_, Serialize(values_), why)) {
        ++savedCount_;
        dirty_ = false;
        backoff_ = 0;
        return true;
    }
    // One warning per run of failures; the values stay in memory and dirty.
    if (backoff_ == 0) Debug::LogWarning("Preferences: could not write " + filePath_ + " (" + why + "); will keep trying");
    backoff_ = backoff_ == 0 ? kFirstBackoff : std::min(kLongestBackoff, backoff_ * 2);
    retryAt_ = now_ + backoff_;
    return false;
}

bool Preferences::Save() {
    if (filePath_.empty() || !saving()) {
        dirty_ = false;
        return true;
    }
    if (backoff_ > 0 && now_ < retryAt_) return false;
    return Write();
}

void Preferences::SaveIfDirty(double now) {
    now_ = std::max(now_, now);
    if (dirty_) Save();
}

double Preferences::SecondsUntilSave(double now) const {
    if (!dirty_) return std::numeric_limits<double>::infinity();
    if (backoff_ > 0 && saving() && !filePath_.empty()) return std::max(0.0, retryAt_ - std::max(now_, now));
    return 0;
}

bool Preferences::Flush() {
    if (!dirty_) return true;
    if (filePath_.empty() || !saving()) return Save();
    return Write();
}

namespace PlayerPrefs {
namespace {
Preferences& prefs() { return Engine::current().prefs(); }
}  // namespace
bool HasKey(const std::string& key) { return prefs().HasKey(key); }
int GetInt(const std::string& key, int fallback) { return prefs().GetInt(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return prefs().GetFloat(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return prefs().GetString(key, fallback); }
void SetInt(const std::string& key, int value) { prefs().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { prefs().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { prefs().SetString(key, value); }
void DeleteKey(const std::string& key) { prefs().DeleteKey(key); }
void DeleteAll() { prefs().DeleteAll(); }
void Save() { prefs().Save(); }
}  // namespace PlayerPrefs

}  // namespace engine
