// Reading "key = value" settings files and looking values up.
#include "engine/platform/settings.h"

#include <cctype>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"

namespace engine {

namespace {
// Parses "key = value" text into a map of strings and converts the values when they are asked for.
// LoadFile hands a file's text to LoadText, which overwrites the keys it names and leaves the
// others, so the later load wins. GetFloat and GetBool parse the stored text at each call and
// return the fallback when it does not fit. Keys are stored trimmed but looked up exactly as
// given.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxLineWarnings = 10;
}  // namespace

std::string TrimText(const std::string& text) {
    // The casts below matter: isspace is undefined for negative values, which plain chars of UTF-8
    // text can have. Text of nothing but spaces ends with begin == end and gives an empty string.
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool Settings::LoadFile(const std::string& path, Keys keys) {
    FileRead file = ReadRegularFile(path, file_limits::kSettings);
    if (!file.ok()) {
        Debug::LogWarning("Settings file '" + path + "' could not be read" + (file.why.empty() ? "" : " (" + file.why + ")") +
                          "; keeping the settings already loaded");
        return false;
    }
    LoadText(file.bytes, path, keys);
    // Recorded only after a successful read, so the list holds the files in the order they were
    // laid over each other.
    loadedFiles_.push_back(path);
    return true;
}

void Settings::LoadText(const std::string& text, const std::string& origin, Keys keys) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first
    // key. More than one is a file that went through such an editor twice.
    const std::string mark = kByteOrderMark;
    // Counts the bytes skipped: two marks of 3 bytes give 6, which is more than one mark and so is
    // reported as 2.
    std::size_t start = 0;
    while (text.compare(start, mark.size(), mark) == 0) start += mark.size();
    if (start > mark.size())
        Debug::LogWarning("Settings " + origin + ": starts with " + std::to_string(start / mark.size()) +
                          " byte-order marks; all of them are skipped");
    std::istringstream lines(text.substr(start));
    std::string line;
    int number = 0;
    int warned = 0;
    // A file of garbage should not flood the console: this many line warnings, then one summary.
    auto warn = [&](const std::string& what) {
        // Counting goes on past the limit for the summary: 13 faults show 10 lines and then "3
        // more".
        if (++warned <= kMaxLineWarnings) Debug::LogWarning("Settings " + origin + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++number;
        std::string content = TrimText(line);
        if (content.empty() || content[0] == '#') continue;
        std::size_t eq = content.find('=');
        // The first '=' splits the line, so "a = b=c" stores "b=c". A line without one and a line
        // such as "= 5" both end with an empty key.
        std::string key = eq == std::string::npos ? "" : TrimText(content.substr(0, eq));
        if (key.empty()) {
            warn("not a 'key = value' line, skipped");
            continue;
        }
        // Asked before the assignment below, which makes the key known; a repeated unknown key
        // therefore warns once.
        if (keys == Keys::OnlyKnown && !Has(key)) warn("unknown setting '" + key.substr(0, 60) + "' (a typo?); kept");
        values_[key] = TrimText(content.substr(eq + 1));
    }
    if (warned > kMaxLineWarnings)
        Debug::LogWarning("Settings " + origin + ": " + std::to_string(warned - kMaxLineWarnings) +
                          " more lines with faults were not shown");
}

void Settings::Set(const std::string& key, const std::string& value) { values_[TrimText(key)] = TrimText(value); }

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    // An empty value counts as not set and gives the fallback without a warning.
    if (it == values_.end() || it->second.empty()) return fallback;
    std::istringstream in(it->second);
    float v = 0;
    // The number must take up the whole text: "1.5" passes, while "1.5x" leaves the x and is
    // refused.
    if (in >> v && in.peek() == std::char_traits<char>::eof()) return v;
    Debug::LogWarning("Setting '" + key + "' is not a number: '" + it->second + "'");
    return fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return fallback;
    const std::string& v = it->second;
    // The words are matched exactly, in lower case: "True" is warned about and gives the fallback.
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    Debug::LogWarning("Setting '" + key + "' is not true or false: '" + v + "'");
    return fallback;
}

}  // namespace engine
