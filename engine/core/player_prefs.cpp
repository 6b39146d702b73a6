#include "engine/core/player_prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

constexpr const char* kHeader = "abjad-prefs 1";

std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// A per-line check so that a cut-off or altered line is dropped instead of read wrongly.
std::string Checksum(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", h);
    return buf;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool ParseLine(const std::string& line, std::string& key, Preferences::Value& value) {
    auto fields = Split(line, '\t');
    if (fields.size() != 4 || fields[0].size() != 1) return false;
    if (Checksum(fields[0] + '\t' + fields[1] + '\t' + fields[2]) != fields[3]) return false;
    std::string text;
    if (!Unescape(fields[1], key) || !Unescape(fields[2], text)) return false;
    try {
        std::size_t used = 0;
        switch (fields[0][0]) {
        case 'i': value = std::stoi(text, &used); break;
        case 'f': value = std::stof(text, &used); break;
        case 's': value = text; used = text.size(); break;
        default: return false;
        }
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteAtomically(const std::string& path, const std::string& content) {
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file.
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) {
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) return;
    std::stringstream buf;
    buf << in.rdbuf();
    int dropped = 0;
    values_ = Parse(buf.str(), dropped);
    if (dropped > 0)
        Debug::LogWarning("Preferences: kept " + std::to_string(values_.size()) + " entries, dropped " +
                          std::to_string(dropped) + " unreadable lines of " + filePath_);
}

std::string Preferences::Serialize(const std::map<std::string, Value>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (auto& [key, value] : values) {
        std::string type, text;
        if (auto* i = std::get_if<int>(&value)) {
            type = "i";
            text = std::to_string(*i);
        } else if (auto* f = std::get_if<float>(&value)) {
            type = "f";
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
            text = buf;
        } else {
            type = "s";
            text = std::get<std::string>(value);
        }
        std::string body = type + '\t' + Escape(key) + '\t' + Escape(text);
        out += body + '\t' + Checksum(body) + '\n';
    }
    return out;
}

std::map<std::string, Preferences::Value> Preferences::Parse(const std::string& text, int& droppedLines) {
    std::map<std::string, Value> values;
    droppedLines = 0;
    auto lines = Split(text, '\n');
    // Only lines closed by a newline are whole; the text after the last newline was cut off.
    bool lastIsPartial = !lines.back().empty();
    if (!lastIsPartial) lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i == 0 && line == kHeader) continue;
        std::string key;
        Value value;
        if (line.empty()) continue;
        if ((i + 1 == lines.size() && lastIsPartial) || !ParseLine(line, key, value)) {
            ++droppedLines;
            continue;
        }
        values[key] = value;
    }
    return values;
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

bool Preferences::Save() {
    if (filePath_.empty() || WriteAtomically(filePath_, Serialize(values_))) {
        if (!filePath_.empty()) ++savedCount_;
        dirty_ = false;
        saveFailing_ = false;
        return true;
    }
    // Stays dirty so that the next frame tries again; one warning per run of failures.
    if (!saveFailing_) Debug::LogWarning("Preferences: could not write " + filePath_);
    saveFailing_ = true;
    return false;
}

void Preferences::SaveIfDirty() {
    if (dirty_) Save();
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
