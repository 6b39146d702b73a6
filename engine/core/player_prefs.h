// Saved preferences: the store, its file, and the PlayerPrefs calls on the running engine's store.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/safe_file.h"

namespace engine {

class DataFolderLock;

// The key-value store behind PlayerPrefs. With a file path it loads on open and saves atomically;
// without one it lives in memory only. A damaged, unreadable or too large file is kept beside the new
// one (`prefs.damaged`) before the first save replaces it.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    // ReadOnly: loads the file but never writes it (another copy of the app owns the folder).
    enum class Access { ReadWrite, ReadOnly };
    // Why progress is not being saved, for the log and for a notice a parent can see.
    enum class Problem { None, AnotherCopy, NoLock, FolderGone, WriteFailed };
    // Keys written together: all of them reach the file in one replace, or none does.
    using Batch = std::vector<std::pair<std::string, Value>>;

    // What reading a file's text gave.
    struct ParseResult {
        std::map<std::string, Value> values;
        int droppedLines = 0;
        bool endMissing = false;  // cut off, or not our file at all
        bool damaged() const { return droppedLines > 0 || endMissing; }
    };

    Preferences() = default;
    explicit Preferences(std::string filePath, Access access = Access::ReadWrite);
    // The store of a data folder (`folder/prefs`) as the app opens it: it takes the folder's lock and
    // saves only while it holds it and the folder is still the one it locked. Without the lock (another
    // copy has it, or it cannot be had) it plays without saving and logs why.
    static Preferences OpenInFolder(const std::string& folder);

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Sets every key of the batch and writes them with one save: a kill at any moment leaves all of
    // them old or all new. False as Save is.
    bool SaveBatch(const Batch& batch);

    // Writes the file now, if there is one; false when the write failed (logged once) or when an
    // earlier failure is still backing off.
    bool Save();
    // Saves when something changed; after a failure it waits 1 s, then twice as long each time up to 30 s.
    // `now` is the caller's clock in seconds.
    void SaveIfDirty(double now);
    // One last try at the end of a run, whatever the back-off.
    bool Flush();

    bool dirty() const { return dirty_; }
    bool saving() const { return access_ == Access::ReadWrite; }
    // None while progress is being saved; else why not (a failed write clears with the next good one).
    Problem problem() const { return problem_; }
    // Sees each system call of every write; a test makes one fail or kills the process there.
    void SetWriteProbe(WriteProbe probe) { probe_ = std::move(probe); }
    // Writes tried since the store opened, good or failed.
    int writeAttempts() const { return writeAttempts_; }
    // Writes that succeeded (a platform that must copy the file elsewhere watches it).
    std::uint64_t savedCount() const { return savedCount_; }
    const std::string& filePath() const { return filePath_; }
    const std::map<std::string, Value>& values() const { return values_; }

    // The file text, and reading it back; Parse keeps every readable entry and says what was wrong.
    static std::string Serialize(const std::map<std::string, Value>& values);
    static ParseResult Parse(const std::string& text);

private:
    void Set(const std::string& key, Value v);
    bool Write();
    bool KeepDamagedFile(std::string& why);
    bool FolderStillOurs();

    std::map<std::string, Value> values_;
    std::string filePath_;
    Access access_ = Access::ReadWrite;
    bool dirty_ = false;
    // The bytes of a damaged file, or an unreadable file left in place, to set aside before the first save.
    std::optional<std::string> damagedBytes_;
    bool unreadableInPlace_ = false;
    std::shared_ptr<DataFolderLock> lock_;
    Problem problem_ = Problem::None;
    WriteProbe probe_;
    // Back-off after failed saves.
    double now_ = 0;
    double retryAt_ = 0;
    double backoff_ = 0;
    int writeAttempts_ = 0;
    std::uint64_t savedCount_ = 0;
};

namespace PlayerPrefs {
bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0.0f);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();
// One save of many keys on the running engine's store (see Preferences::SaveBatch).
void SaveBatch(const Preferences::Batch& batch);
// Why the running engine's progress is not being saved, or None.
Preferences::Problem SaveProblem();
}  // namespace PlayerPrefs

}  // namespace engine
