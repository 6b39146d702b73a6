// The preferences store: values in memory, loaded from and saved to one file.
#include "engine/core/player_prefs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

#include <sys/stat.h>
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

Preferences::Preferences(std::string filePath, Access access)
    : Preferences(std::move(filePath), access, ReadOptions{}) {}

Preferences::Preferences(std::string filePath, Access access, ReadOptions reading)
    : filePath_(std::move(filePath)), access_(access), reading_(std::move(reading)) {
    if (!saving()) problem_ = Problem::AnotherCopy;
    // Only the copy that owns the folder may tidy it; a temporary left there is from a killed save.
    if (saving()) RemoveStaleTemporaries(filePath_);
    if (Load(std::max(1, reading_.tries))) return;
    readFailed_ = true;
    if (problem_ == Problem::None) problem_ = Problem::ReadFailed;
}

bool Preferences::Load(int tries) {
    FileRead file;
    for (int attempt = 1;; ++attempt) {
        file = ReadRegularFile(filePath_, file_limits::kPreferences, engine::OverLimit::KeepStart,
                               std::numeric_limits<std::size_t>::max(), reading_.probe);
        if (file.status != FileRead::Status::Unreadable || !file.systemRefused || attempt >= tries) break;
        if (reading_.pauseSeconds > 0) ::usleep(static_cast<useconds_t>(reading_.pauseSeconds * 1e6));
    }
    if (file.status == FileRead::Status::Unreadable && file.systemRefused) {
        // Not damage: the file may read fine in a moment, so it is neither replaced nor set aside.
        if (!readFailed_)
            Debug::LogWarning("Preferences: cannot read " + filePath_ + " (" + file.why +
                              "); playing without saving, the file is left as it is and read again at the next save");
        return false;
    }
    values_.clear();
    fileSize_ = FrameSize(0);
    if (file.status == FileRead::Status::Absent) return true;
    if (file.status == FileRead::Status::Unreadable) {
        unreadableInPlace_ = true;
        Debug::LogWarning("Preferences: cannot read " + filePath_ + " (" + file.why + "); starting from defaults" +
                          (saving() ? ", and the file will be kept beside the new one" : ""));
        return true;
    }
    ParseResult parsed = Parse(file.bytes);
    values_ = std::move(parsed.values);
    for (auto it = values_.begin(); it != values_.end();) {
        const std::size_t entry = EntrySize(it->first, it->second);
        // The start of a too large file may itself fill the file: half of it is kept, so that new
        // progress still fits (the whole file is set aside before anything replaces it).
        if (file.cut && fileSize_ + entry > file_limits::kPreferences / 2) {
            it = values_.erase(it);
            ++parsed.droppedLines;
            continue;
        }
        fileSize_ += entry;
        ++it;
    }
    fileSize_ = fileSize_ - FrameSize(0) + FrameSize(values_.size());
    if (!parsed.damaged() && !file.cut) return true;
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
    return true;
}

// At a save moment after a failed read: one more read. Its values replace what was played without
// saving, which was built on defaults and must not overwrite the child's progress.
bool Preferences::ReadAgain() {
    if (!Load(1)) return false;
    readFailed_ = false;
    if (problem_ == Problem::ReadFailed) problem_ = Problem::None;
    dirty_ = false;
    Debug::Log("Preferences: " + filePath_ + " reads again; its progress is back and saving resumes");
    return true;
}

Preferences Preferences::OpenInFolder(const std::string& folder) { return OpenInFolder(folder, ReadOptions{}); }

Preferences Preferences::OpenInFolder(const std::string& folder, ReadOptions reading) {
    auto lock = std::make_shared<DataFolderLock>(folder);
    const std::string path = lock->folder() + "/prefs";
    auto withoutSaving = [&](const DataFolderLock& failed, const std::string& message) {
        Debug::LogWarning(message);
        Preferences p(path, Access::ReadOnly, std::move(reading));
        p.problem_ = failed.busy() ? Problem::AnotherCopy : Problem::NoLock;
        return p;
    };
    if (lock->state() != DataFolderLock::State::Held)
        return withoutSaving(*lock, lock->busy() ? "Another copy of abjad is using the data folder " + folder +
                                                       "; this one plays without saving"
                                                 : "Cannot lock the data folder " + folder + " (" + lock->why() +
                                                       "); this copy plays without saving");
    // The file really written may be elsewhere (a symlinked prefs): its folder is locked too, so that
    // another data folder linked to the same file is another copy.
    std::shared_ptr<DataFolderLock> targetLock;
    const std::string target = WriteTargetOf(path);
    if (target != path) {
        std::string targetFolder = std::filesystem::path(target).parent_path().string();
        if (targetFolder.empty()) targetFolder = ".";
        struct stat own {}, other {};
        const bool same = ::stat(lock->folder().c_str(), &own) == 0 && ::stat(targetFolder.c_str(), &other) == 0 &&
                          own.st_dev == other.st_dev && own.st_ino == other.st_ino;
        if (!same) {
            targetLock = std::make_shared<DataFolderLock>(targetFolder);
            if (targetLock->state() != DataFolderLock::State::Held)
                return withoutSaving(*targetLock,
                                     targetLock->busy()
                                         ? "Another copy of abjad saves into " + target + ", where " + path +
                                               " leads; this one plays without saving"
                                         : "Cannot lock the folder of " + target + ", where " + path + " leads (" +
                                               targetLock->why() + "); this copy plays without saving");
        }
    }
    Preferences p(path, Access::ReadWrite, std::move(reading));
    p.lock_ = std::move(lock);
    p.targetLock_ = std::move(targetLock);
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

std::string Preferences::WhyRefused(const std::string& key, const Value& value) {
    if (key.size() > kLongestKey)
        return "its key is " + std::to_string(key.size()) + " bytes, more than the " + std::to_string(kLongestKey) +
               " a key may have";
    if (auto* text = std::get_if<std::string>(&value); text && text->size() > kLongestValue)
        return "its value is " + std::to_string(text->size()) + " bytes, more than the " +
               std::to_string(kLongestValue) + " a value may have";
    return "";
}

namespace {
std::string Shown(const std::string& key) { return key.size() > 60 ? key.substr(0, 60) + "..." : key; }
}  // namespace

bool Preferences::Set(const std::string& key, Value v) {
    std::string why = WhyRefused(key, v);
    auto it = values_.find(key);
    if (why.empty() && (it == values_.end() || it->second != v)) {
        const std::size_t count = values_.size() + (it == values_.end() ? 1 : 0);
        const std::size_t size = fileSize_ - FrameSize(values_.size()) + FrameSize(count) -
                                 (it == values_.end() ? 0 : EntrySize(key, it->second)) + EntrySize(key, v);
        if (size > file_limits::kPreferences)
            why = "the file would be " + std::to_string(size) + " bytes, more than the " +
                  std::to_string(file_limits::kPreferences) + " it may have";
        else {
            fileSize_ = size;
            values_[key] = std::move(v);
            dirty_ = true;
            return true;
        }
    }
    if (!why.empty()) {
        Debug::LogWarning("Preferences: \"" + Shown(key) + "\" is not stored: " + why);
        return false;
    }
    return true;
}

void Preferences::DeleteKey(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    fileSize_ = fileSize_ - EntrySize(key, it->second) - FrameSize(values_.size()) + FrameSize(values_.size() - 1);
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
    fileSize_ = FrameSize(0);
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
    if (readFailed_) {
        // Readable again: the child's progress is back and what was played meanwhile is dropped, so
        // nothing was written this time.
        if (ReadAgain()) return false;
        // Still unreadable: the file stays as it is; the next save moment tries again, backing off.
        BackOff();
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
    BackOff();
    return false;
}

// The next try waits twice as long as the last, up to the longest wait.
void Preferences::BackOff() {
    backoff_ = backoff_ == 0 ? kFirstBackoff : std::min(kLongestBackoff, backoff_ * 2);
    retryAt_ = now_ + backoff_;
}

bool Preferences::SaveBatch(const Batch& batch) {
    // All or nothing: the batch is tried on a copy of the size first.
    std::map<std::string, const Value*> changed;
    for (auto& [key, value] : batch) changed[key] = &value;
    std::size_t size = fileSize_, count = values_.size();
    for (auto& [key, value] : changed) {
        std::string why = WhyRefused(key, *value);
        if (!why.empty()) {
            Debug::LogWarning("Preferences: a batch of " + std::to_string(batch.size()) + " keys is not stored: \"" +
                              Shown(key) + "\": " + why);
            return false;
        }
        auto it = values_.find(key);
        if (it == values_.end()) ++count;
        else size -= EntrySize(key, it->second);
        size += EntrySize(key, *value);
    }
    size = size - FrameSize(values_.size()) + FrameSize(count);
    if (size > file_limits::kPreferences) {
        Debug::LogWarning("Preferences: a batch of " + std::to_string(batch.size()) +
                          " keys is not stored: the file would be " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(file_limits::kPreferences) + " it may have");
        return false;
    }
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
bool SetInt(const std::string& key, int value) { return prefs().SetInt(Mine(key), value); }
bool SetFloat(const std::string& key, float value) { return prefs().SetFloat(Mine(key), value); }
bool SetString(const std::string& key, const std::string& value) { return prefs().SetString(Mine(key), value); }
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
