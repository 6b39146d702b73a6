// The preferences file format: a header, one checksummed line per entry, and an end line with the
// count, so that a cut anywhere (even exactly at a line end) is seen.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/player_prefs.h"

namespace engine {

namespace {

constexpr const char* kHeaderV1 = "abjad-prefs 1";  // older files: no end line
constexpr const char* kHeader = "abjad-prefs 2";
constexpr const char* kEnd = "end ";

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
    // Past the writer's limits: not a line of ours.
    if (key.size() > Preferences::kLongestKey || text.size() > Preferences::kLongestValue) return false;
    try {
        std::size_t used = 0;
        switch (fields[0][0]) {
        case 'i': value = std::stoi(text, &used); break;
        case 'f': {
            float f = std::stof(text, &used);
            if (!std::isfinite(f)) return false;  // never written by us, and poison to any sum
            value = f;
            break;
        }
        case 's': value = text; used = text.size(); break;
        default: return false;
        }
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

namespace {

// One entry's line, its newline included.
std::string EntryLine(const std::string& key, const Preferences::Value& value) {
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
    return body + '\t' + Checksum(body) + '\n';
}

}  // namespace

std::size_t Preferences::EntrySize(const std::string& key, const Value& value) { return EntryLine(key, value).size(); }

std::size_t Preferences::FrameSize(std::size_t count) {
    return std::string(kHeader).size() + 1 + std::string(kEnd).size() + std::to_string(count).size() + 1;
}

std::string Preferences::Serialize(const std::map<std::string, Value>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (auto& [key, value] : values) out += EntryLine(key, value);
    out += kEnd + std::to_string(values.size()) + "\n";
    return out;
}

Preferences::ParseResult Preferences::Parse(const std::string& text) {
    ParseResult r;
    // Only lines closed by a newline are whole; the text after the last newline was cut off. The
    // lines are looked at one by one: a file of a million empty lines costs no memory.
    const std::size_t lastNewline = text.rfind('\n');
    const std::size_t wholeEnd = lastNewline == std::string::npos ? 0 : lastNewline + 1;
    if (wholeEnd < text.size()) ++r.droppedLines;
    std::string line;
    std::size_t at = 0;
    auto nextLine = [&]() {
        if (at >= wholeEnd) return false;
        const std::size_t nl = text.find('\n', at);
        line.assign(text, at, nl - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // written on or copied through Windows
        at = nl + 1;
        return true;
    };

    bool headed = false, wantEnd = true, pending = nextLine();
    if (pending && line == kHeaderV1) {
        headed = true;
        wantEnd = false;
    } else if (pending && line == kHeader) {
        headed = true;
    }
    if (headed) pending = nextLine();
    bool endSeen = false;
    std::size_t entries = 0;
    for (; pending; pending = nextLine()) {
        if (line.empty()) continue;
        if (endSeen) {
            ++r.droppedLines;  // nothing of ours follows the end line
            continue;
        }
        if (wantEnd && headed && line.rfind(kEnd, 0) == 0) {
            endSeen = line == kEnd + std::to_string(entries);
            if (!endSeen) ++r.droppedLines;
            continue;
        }
        std::string key;
        Value value;
        if (!ParseLine(line, key, value)) {
            ++r.droppedLines;
            continue;
        }
        ++entries;
        r.values[key] = value;
    }
    r.endMissing = !headed || (wantEnd && !endSeen);
    return r;
}

}  // namespace engine
