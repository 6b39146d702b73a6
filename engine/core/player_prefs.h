// Saved preferences: the store, its file, and the PlayerPrefs calls on the running engine's store.
#pragma once
#include <cstddef>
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
// without one it lives in memory only. A damaged or too large file, or something that is no plain
// file, is kept beside the new one (`prefs.damaged`) before the first save replaces it. A file the
// system cannot read now (EIO, EMFILE, EACCES, ...) is no damage: the store plays without saving,
// leaves the file alone and reads it again at each save moment until it reads.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    // ReadOnly: loads the file but never writes it (another copy of the app owns the folder).
    enum class Access { ReadWrite, ReadOnly };
    // Why progress is not being saved, for the log and for a notice a parent can see.
    enum class Problem { None, AnotherCopy, NoLock, FolderGone, WriteFailed, ReadFailed };
    // Keys written together: all of them reach the file in one replace, or none does.
    using Batch = std::vector<std::pair<std::string, Value>>;

    // What reading a file's text gave.
    struct ParseResult {
        std::map<std::string, Value> values;
        int droppedLines = 0;
        bool endMissing = false;  // cut off, or not our file at all
        bool damaged() const { return droppedLines > 0 || endMissing; }
    };

    // The limits of the reader, which the writer keeps too: a longer key or value, or a change that
    // would make the file larger than file_limits::kPreferences, is refused.
    static constexpr std::size_t kLongestKey = 1024;
    static constexpr std::size_t kLongestValue = 64 * 1024;

    // How the file is read: a failed read is tried `tries` times, `pauseSeconds` apart, before the
    // store gives up on it for now; `probe` sees each system call (tests make one fail).
    struct ReadOptions {
        int tries = 4;
        double pauseSeconds = 0.3;
        ReadProbe probe;
    };

    Preferences() = default;
    explicit Preferences(std::string filePath, Access access = Access::ReadWrite);
    Preferences(std::string filePath, Access access, ReadOptions reading);
    // The store of a data folder (`folder/prefs`) as the app opens it: it takes the folder's lock (and
    // that of the folder of a symlink's target, so that two data folders linked to one file do not
    // both save) and saves only while it holds it and the folder is still the one it locked. Without
    // a lock (another copy has it, or it cannot be had) it plays without saving and logs why.
    static Preferences OpenInFolder(const std::string& folder);
    static Preferences OpenInFolder(const std::string& folder, ReadOptions reading);

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // False (with a warning) when the key or value passes the limits above; nothing changes then.
    bool SetInt(const std::string& key, int value) { return Set(key, value); }
    bool SetFloat(const std::string& key, float value) { return Set(key, value); }
    bool SetString(const std::string& key, const std::string& value) { return Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Sets every key of the batch and writes them with one save: a kill at any moment leaves all of
    // them old or all new. False as Save is, and when the batch passes the limits (nothing is set).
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
    // Seconds from `now` until SaveIfDirty would write: 0 when a change waits, the rest of the
    // back-off after a failure, infinity when nothing changed.
    double SecondsUntilSave(double now) const;
    bool saving() const { return access_ == Access::ReadWrite; }
    // None while progress is being saved; else why not (a failed write clears with the next good one).
    Problem problem() const { return problem_; }
    // Sees each system call of every write; a test makes one fail or kills the process there.
    void SetWriteProbe(WriteProbe probe) { probe_ = std::move(probe); }
    // Sees each system call of the reads tried again at save moments after a failed read.
    void SetReadProbe(ReadProbe probe) { reading_.probe = std::move(probe); }
    // The file could not be read (not for damage): nothing is written until a read succeeds.
    bool readFailed() const { return readFailed_; }
    // Writes tried since the store opened, good or failed.
    int writeAttempts() const { return writeAttempts_; }
    // Writes that succeeded (a platform that must copy the file elsewhere watches it).
    std::uint64_t savedCount() const { return savedCount_; }
    const std::string& filePath() const { return filePath_; }
    const std::map<std::string, Value>& values() const { return values_; }

    // The file text, and reading it back; Parse keeps every readable entry and says what was wrong.
    static std::string Serialize(const std::map<std::string, Value>& values);
    static ParseResult Parse(const std::string& text);
    // The bytes one entry takes in the file, and those of the header and end line of `count` entries.
    static std::size_t EntrySize(const std::string& key, const Value& value);
    static std::size_t FrameSize(std::size_t count);

private:
    bool Set(const std::string& key, Value v);
    // Why `key` = `value` may not be stored, or empty.
    static std::string WhyRefused(const std::string& key, const Value& value);
    // Reads the file (`tries` times at most); false when the system refused it.
    bool Load(int tries);
    bool ReadAgain();
    bool Write();
    void BackOff();
    bool KeepDamagedFile(std::string& why);
    bool FolderStillOurs();

    std::map<std::string, Value> values_;
    std::string filePath_;
    Access access_ = Access::ReadWrite;
    bool dirty_ = false;
    // The bytes of a damaged file, or an unreadable file left in place, to set aside before the first save.
    std::optional<std::string> damagedBytes_;
    bool unreadableInPlace_ = false;
    bool readFailed_ = false;
    ReadOptions reading_;
    std::size_t fileSize_ = FrameSize(0);  // what Serialize(values_) would give, kept as values change
    std::shared_ptr<DataFolderLock> lock_;
    std::shared_ptr<DataFolderLock> targetLock_;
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
bool SetInt(const std::string& key, int value);
bool SetFloat(const std::string& key, float value);
bool SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();
// One save of many keys on the running engine's store (see Preferences::SaveBatch).
void SaveBatch(const Preferences::Batch& batch);
// Why the running engine's progress is not being saved, or None.
Preferences::Problem SaveProblem();
}  // namespace PlayerPrefs

}  // namespace engine
