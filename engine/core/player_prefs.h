#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The key-value store behind PlayerPrefs. With a file path it loads on open and saves atomically;
// without one it lives in memory only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    Preferences() = default;
    explicit Preferences(std::string filePath);

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now, if there is one; false when the write failed (logged).
    bool Save();
    // Saves when something changed since the last save.
    void SaveIfDirty();
    bool dirty() const { return dirty_; }
    // Successful writes of the file so far (a platform that must copy the file elsewhere watches it).
    std::uint64_t savedCount() const { return savedCount_; }
    const std::string& filePath() const { return filePath_; }
    const std::map<std::string, Value>& values() const { return values_; }

    // The file text, and reading it back; Parse keeps every readable entry and counts the rest.
    static std::string Serialize(const std::map<std::string, Value>& values);
    static std::map<std::string, Value> Parse(const std::string& text, int& droppedLines);

private:
    void Set(const std::string& key, Value v);
    std::map<std::string, Value> values_;
    std::string filePath_;
    bool dirty_ = false;
    bool saveFailing_ = false;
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
}  // namespace PlayerPrefs

}  // namespace engine
