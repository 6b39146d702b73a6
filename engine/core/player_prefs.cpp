// The preferences store: values in memory, loaded from and saved to one file.
#include "engine/core/player_prefs.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <unistd.h>

#include "engine/core/data_folder_lock.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/profile_keys.h"
#include "engine/core/safe_file.h"

namespace engine {

namespace {
constexpr double kFirstBackoff = 1.0;
constexpr double kLongestBackoff = 30.0;
constexpr const char* kDamagedSuffix = ".damaged";
}  // namespace

Preferences::Preferences(std::string filePath, Access access) : filePath_(std::move(filePath)), access_(access) {
    if (!saving()) problem_ = Problem::AnotherCopy;
    // Only the copy that owns the folder may tidy it; a temporary left there is from a killed save.
    if (saving()) RemoveStaleTemporaries(filePath_);
    FileRead file = ReadRegularFile(filePath_, file_limits::kPreferences, OverLimit::KeepStart);
    if (file.status == FileRead::Status::Absent) return;
    if (file.status == FileRead::Status::Unreadable) {
        unreadableInPlace_ = true;
        Debug::LogWarning("Preferences: cannot read " + filePath_ + " (" + file.why + "); starting from defaults" +
                          (saving() ? ", and the file will be kept beside the new one" : ""));
        return;
    }
    ParseResult parsed = Parse(file.bytes);
    values_ = std::move(parsed.values);
    if (!parsed.damaged() && !file.cut) return;
    // Too large a file is set aside whole rather than copied; what its start held is kept.
    if (file.cut) unreadableInPlace_ = true;
    else damagedBytes_ = std::move(file.bytes);
    std::string what = "kept " + std::to_string(values_.size()) + " entries, dropped " +
                       std::to_string(parsed.droppedLines) + " unreadable lines" +
                       (file.cut ? ", and everything past its first " + std::to_string(file_limits::kPreferences) +
                                       " of " + std::to_string(file.size) + " bytes"
                        : parsed.endMissing ? ", and the end of the file is missing"
                                            : "");
    Debug::LogWarning("Preferences: " + filePath_ + " is damaged: " + what +
                      (saving() ? "; the file will be kept beside the new one" : ""));
}

Preferences Preferences::OpenInFolder(const std::string& folder) {
    auto lock = std::make_shared<DataFolderLock>(folder);
    const std::string path = lock->folder() + "/prefs";
    if (lock->state() != DataFolderLock::State::Held) {
        Debug::LogWarning(lock->busy() ? "Another copy of abjad is using the data folder " + folder +
                                             "; this one plays without saving"
                                       : "Cannot lock the data folder " + folder + " (" + lock->why() +
                                             "); this copy plays without saving");
        Preferences p(path, Access::ReadOnly);
        p.problem_ = lock->busy() ? Problem::AnotherCopy : Problem::NoLock;
        return p;
    }
    Preferences p(path, Access::ReadWrite);
    p.lock_ = std::move(lock);
    return p;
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
// unreadable or too large one itself. It lands beside the file a save writes (a symlink's target).
bool Preferences::KeepDamagedFile(std::string& why) {
    if (!damagedBytes_ && !unreadableInPlace_) return true;
    const std::string target = WriteTargetOf(filePath_);
    const std::string aside = FreeNameBeside(target, kDamagedSuffix);
    if (damagedBytes_) {
        if (!WriteFileAtomically(aside, *damagedBytes_, why, probe_)) return false;
        damagedBytes_.reset();
    } else {
        // A second name first, so that a kill before the new file is in place still finds the old one;
        // a folder cannot have one and is moved instead.
        if (::link(target.c_str(), aside.c_str()) != 0 && std::rename(target.c_str(), aside.c_str()) != 0) {
            why = "cannot move the unreadable file aside";
            return false;
        }
        unreadableInPlace_ = false;
    }
    Debug::Log("Preferences: the earlier file is kept as " + aside);
    return true;
}

// A copy that finds its folder deleted or replaced stops saving: making it again would write beside
// (and over) whatever a copy started since keeps there.
bool Preferences::FolderStillOurs() {
    std::string why;
    if (!lock_ || lock_->StillInPlace(why)) return true;
    access_ = Access::ReadOnly;
    problem_ = Problem::FolderGone;
    Debug::LogWarning("Preferences: " + why + "; progress is no longer saved");
    return false;
}

bool Preferences::Write() {
    if (!FolderStillOurs()) {
        dirty_ = false;
        return false;
    }
    ++writeAttempts_;
    std::string why;
    if (KeepDamagedFile(why) && WriteFileAtomically(filePath_, Serialize(values_), why, probe_)) {
        ++savedCount_;
        dirty_ = false;
        backoff_ = 0;
        if (problem_ == Problem::WriteFailed) {
            problem_ = Problem::None;
            Debug::Log("Preferences: saving again into " + filePath_);
        }
        return true;
    }
    // One warning per run of failures; the values stay in memory and dirty.
    if (backoff_ == 0) Debug::LogWarning("Preferences: could not write " + filePath_ + " (" + why + "); will keep trying");
    problem_ = Problem::WriteFailed;
    backoff_ = backoff_ == 0 ? kFirstBackoff : std::min(kLongestBackoff, backoff_ * 2);
    retryAt_ = now_ + backoff_;
    return false;
}

bool Preferences::SaveBatch(const Batch& batch) {
    for (auto& [key, value] : batch) Set(key, value);
    return Save();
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
// Every key goes through the profile layer: the active child's own name for it.
std::string Mine(const std::string& key) { return profiles::StoredKey(key, profiles::Active(prefs())); }
}  // namespace
bool HasKey(const std::string& key) { return prefs().HasKey(Mine(key)); }
int GetInt(const std::string& key, int fallback) { return prefs().GetInt(Mine(key), fallback); }
float GetFloat(const std::string& key, float fallback) { return prefs().GetFloat(Mine(key), fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return prefs().GetString(Mine(key), fallback); }
void SetInt(const std::string& key, int value) { prefs().SetInt(Mine(key), value); }
void SetFloat(const std::string& key, float value) { prefs().SetFloat(Mine(key), value); }
void SetString(const std::string& key, const std::string& value) { prefs().SetString(Mine(key), value); }
void DeleteKey(const std::string& key) { prefs().DeleteKey(Mine(key)); }
// Only the active child's keys: a reset in one child leaves the others and the shared keys alone.
void DeleteAll() { profiles::DeleteChild(prefs(), profiles::Active(prefs())); }
void Save() { prefs().Save(); }
void SaveBatch(const Preferences::Batch& batch) {
    Preferences::Batch mine;
    mine.reserve(batch.size());
    for (const auto& [key, value] : batch) mine.emplace_back(Mine(key), value);
    prefs().SaveBatch(mine);
}
Preferences::Problem SaveProblem() { return prefs().problem(); }
}  // namespace PlayerPrefs

}  // namespace engine
