// The backup text: what a key may hold, writing it out and checking a file line by line.
#include "parents/backup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <sstream>
#include <variant>
#include <vector>

#include "core/child_settings.h"
#include "engine/core/debug.h"
#include "engine/core/profile_keys.h"

namespace parents {

namespace {

// Limit: one of the daily limits a parent can choose.
enum class Kind { Number, Limit, Colour, Name };
// The kind picks the check in ReadBackup; low and high are inclusive and count for Number and
// Limit only, so Colour and Name leave them at 0.
struct Rule {
    Kind kind = Kind::Number;
    long long low = 0, high = 0;
};

// Fits in a 32-bit int, so a number accepted up to this bound survives the cast to int in
// ReadBackup.
constexpr long long kBig = 1000000000;

// A key shorter than the start simply compares unequal, so callers need no length test first.
bool StartsWith(const std::string& s, const std::string& start) { return s.compare(0, start.size(), start) == 0; }
// Nine digits at most keeps the number within an int, so std::stoi in ChildRule cannot overflow on
// text that passed here. Empty text is no number.
bool AllDigits(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "Shape-huruf12-Stars" and its kin: the tracing keys of one letter.
std::optional<Rule> ShapeRule(const std::string& key) {
    // Stays empty when neither start matches; the digit count is then 0 and the key is refused
    // below.
    std::string rest;
    for (const char* kind : {"Shape-huruf", "Shape-angka"})
        if (StartsWith(key, kind)) rest = key.substr(std::string(kind).size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits > 3) return std::nullopt;
    // For "Shape-huruf12-Path-1-2" rest is "12-Path-1-2", two digits are counted, and the tail is
    // "-Path-1-2".
    const std::string tail = rest.substr(digits);
    if (tail == "-Stars" || tail == "-Memory-Stars") return Rule{Kind::Number, 0, 3};
    if (tail == "-isLocked") return Rule{Kind::Number, 0, 1};
    if (StartsWith(tail, "-Path-")) {
        // Skips the six characters of "-Path-"; "1-2" then splits at its first dash, and both
        // halves must be digits. A second dash lands in the right half and fails there.
        const std::string ends = tail.substr(6);
        const auto dash = ends.find('-');
        if (dash != std::string::npos && AllDigits(ends.substr(0, dash)) && AllDigits(ends.substr(dash + 1)))
            return Rule{Kind::Colour};
    }
    return std::nullopt;
}

// Takes the key without its owner part, so one set of rules serves each child. No rule means that
// the key is unknown: export leaves it out and reading refuses the file.
std::optional<Rule> ChildRule(const std::string& key) {
    if (StartsWith(key, "Shape-")) return ShapeRule(key);
    if (key == "Game Initialized") return Rule{Kind::Number, 0, kBig};
    // The start is nine characters long, so one to 31 letters must follow it; a digit or a dash
    // there makes the key unknown.
    if (StartsWith(key, "BestScore") && key.size() > 9 && key.size() <= 40 &&
        std::all_of(key.begin() + 9, key.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return Rule{Kind::Number, 0, kBig};
    if (key == "SukuKataStep") return Rule{Kind::Number, 0, 10000};
    if (key == "Setting-Music" || key == "Setting-Effects" || key == "Setting-Voice" || key == "Setting-AllLetters")
        return Rule{Kind::Number, 0, 1};
    if (key == "Setting-Language") return Rule{Kind::Number, 1, 2};
    if (key == "Setting-DailyMinutes") return Rule{Kind::Limit, 0, 60};
    // Seven characters and eight digits of a YYYYMMDD day make 15. The upper bound is the seconds
    // of one day, the same cap AddPlayedSeconds keeps.
    if (StartsWith(key, "Played-") && AllDigits(key.substr(7)) && key.size() == 15) return Rule{Kind::Number, 0, 86400};
    if (key == "PlayedLastDay" || key == "RestLiftedDay") return Rule{Kind::Number, 0, 99991231};
    // The digit test must come before std::stoi, which throws on text without a number. At most
    // two digits fit in ten characters: "Retries-51" passes, "Retries-52" does not.
    if (StartsWith(key, "Retries-") && AllDigits(key.substr(8)) && key.size() <= 10 && std::stoi(key.substr(8)) < 52)
        return Rule{Kind::Number, 0, kBig};
    return std::nullopt;
}

// Stored keys are settled in order: the active child, the consent, the shared profile keys, then
// the keys that belong to one child.
std::optional<Rule> RuleFor(const std::string& storedKey) {
    if (storedKey == engine::profiles::kActiveKey) return Rule{Kind::Number, 0, engine::profiles::kCount - 1};
    if (storedKey == "GDPR") return Rule{Kind::Number, 0, kBig};
    if (engine::profiles::IsShared(storedKey)) {
        // In "Profile2-Animal" character 7 is the child's digit, and the field name starts at 9,
        // after the dash.
        const char child = storedKey[7];
        if (child > '3') return std::nullopt;
        const std::string what = storedKey.substr(9);
        if (what == "Animal") return Rule{Kind::Number, 0, 7};
        if (what == "Name") return Rule{Kind::Name};
        return std::nullopt;
    }
    auto owner = engine::profiles::Owner(storedKey);
    return owner ? ChildRule(owner->second) : std::nullopt;
}

// Being between 0 and 60 is not enough for a daily limit: it must also be one of the choices in
// kDailyLimits.
bool OfferedLimit(long long minutes) {
    return std::find(std::begin(app::kDailyLimits), std::end(app::kDailyLimits), minutes) != std::end(app::kDailyLimits);
}

// Tests length and characters only; the text is kept as it stands and is not turned into numbers
// here.
bool ColourText(const std::string& v) {
    if (v.empty() || v.size() > 64) return false;
    for (char c : v)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == 'e' || c == '+')) return false;
    return true;
}

// An empty name passes, since the loop has nothing to refuse. Only unaccented Latin letters,
// blanks and dashes are taken.
bool NameText(const std::string& v) {
    if (v.size() > 40) return false;
    for (char c : v)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-')) return false;
    return true;
}

// from_chars stops at the first character that does not fit, so p must reach the end: "12x" gives
// nothing. A leading blank or plus sign and an overflow also give nothing; a minus sign is read
// and left to the range check.
std::optional<long long> Number(const std::string& v) {
    long long n = 0;
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, n);
    if (ec != std::errc() || p != end || v.empty()) return std::nullopt;
    return n;
}

// A float loses its fraction, 2.9 becoming "2", because Number reads whole numbers only.
std::string ValueText(const engine::Preferences::Value& value) {
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return std::to_string(static_cast<int>(*f));
    return std::get<std::string>(value);
}

}  // namespace

bool KnownKey(const std::string& storedKey) { return RuleFor(storedKey).has_value(); }

// The count covers the lines written, not the keys stored: with three keys of which one is
// unknown, the last line is "end=2", which is what ReadBackup compares.
std::string ExportBackup(const engine::Preferences& prefs) {
    std::string out = std::string(kBackupHeader) + "\n";
    int count = 0;
    for (const auto& [key, value] : prefs.values()) {
        if (!KnownKey(key)) {
            engine::Debug::LogWarning("Backup: the key '" + key + "' is not one a backup carries; left out");
            continue;
        }
        out += key + "=" + ValueText(value) + "\n";
        ++count;
    }
    return out + "end=" + std::to_string(count) + "\n";
}

BackupCheck ReadBackup(const std::string& text) {
    BackupCheck check;
    // Drops the entries gathered so far, so a refused file never hands half a batch to the caller.
    auto refuse = [&check](const std::string& why) {
        check.ok = false;
        check.error = why;
        check.entries.clear();
        return check;
    };
    if (text.empty()) return refuse("the file is empty");
    if (text.size() > kBackupLimit) return refuse("the file is larger than 1 MB");
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
    // count as control characters.
    for (unsigned char c : text)
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') return refuse("the file is not text");

    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    // Lets a file with CR LF line ends pass; the loop below does the same for each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Must come before the plain header test, so that "abjad-backup 2" is reported as an unknown
    // version and not as a foreign file.
    if (line.rfind("abjad-backup ", 0) == 0 && line != kBackupHeader) return refuse("the backup's version is not known: " + line);
    if (line != kBackupHeader) return refuse("not a backup of this app");

    int lineNo = 1;
    bool ended = false;
    std::map<std::string, bool> seen;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        // Blank lines are let through only after the end line; before it they fail for want of an
        // equals sign.
        if (ended) {
            if (line.empty()) continue;
            return refuse(where + "text after the end line");
        }
        // The first equals sign splits the line. The key may not be empty, but the value may, as
        // for a child without a name.
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return refuse(where + "not a key=value line");
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // Handled before the rules, which have no entry for "end". The count must equal the
        // entries accepted so far.
        if (key == "end") {
            auto n = Number(value);
            if (!n || *n != static_cast<long long>(check.entries.size())) return refuse(where + "the entry count does not match");
            ended = true;
            continue;
        }
        auto rule = RuleFor(key);
        if (!rule) return refuse(where + "unknown key " + key);
        // Looking a key up adds it as false, so its first sight passes and its second is refused.
        if (seen[key]) return refuse(where + "the key " + key + " comes twice");
        seen[key] = true;
        switch (rule->kind) {
        case Kind::Number:
        case Kind::Limit: {
            auto n = Number(value);
            if (!n || *n < rule->low || *n > rule->high || (rule->kind == Kind::Limit && !OfferedLimit(*n)))
                return refuse(where + "the number of " + key + " is out of range");
            check.entries.emplace_back(key, static_cast<int>(*n));
            break;
        }
        // Colours and names go into the batch as text, numbers as int, so the store gets each
        // value in its own type.
        case Kind::Colour:
            if (!ColourText(value)) return refuse(where + "the colour of " + key + " is not readable");
            check.entries.emplace_back(key, value);
            break;
        case Kind::Name:
            if (!NameText(value)) return refuse(where + "the name of " + key + " is not a first name");
            check.entries.emplace_back(key, value);
            break;
        }
    }
    // A file cut exactly between two lines has only valid lines, so the missing end line is the
    // one sign of it.
    if (!ended) return refuse("the file is cut off (no end line)");
    // The active child must be one the file makes: else play would go to a child nobody can choose.
    for (const auto& [key, value] : check.entries)
        if (key == engine::profiles::kActiveKey) {
            // The active key has a Number rule, so its value was stored as an int and this get
            // cannot throw.
            const int child = std::get<int>(value);
            // The first child, 0, needs no animal. Value 2 needs "Profile2-Animal", and the
            // message calls that child 3, counting from one.
            if (child > 0 && !seen["Profile" + std::to_string(child) + "-Animal"])
                return refuse("the active child " + std::to_string(child + 1) + " has no animal in the file");
        }
    check.ok = true;
    return check;
}

namespace {
// The replaced keys go and the batch comes as one change: when the store refuses the batch (its
// limits), the keys are put back, so a refused import leaves every child's progress as it was.
bool Replace(engine::Preferences& prefs, const std::vector<std::string>& replaced, const engine::Preferences::Batch& batch) {
    // The old values must be copied before the deletes. Each replaced key has to be in the store,
    // since at() throws otherwise; both callers take the keys from prefs.values().
    engine::Preferences::Batch before;
    for (const auto& key : replaced) before.emplace_back(key, prefs.values().at(key));
    // Deleting first makes stored keys that the batch lacks disappear, instead of mixing old
    // progress with the imported one.
    for (const auto& key : replaced) prefs.DeleteKey(key);
    if (prefs.SaveBatch(batch)) return true;
    prefs.SaveBatch(before);
    return false;
}
}  // namespace

// The entries are not checked again here, so they should come from a ReadBackup result that is ok.
// False means that the store refused the batch.
bool ApplyBackup(engine::Preferences& prefs, const engine::Preferences::Batch& entries) {
    // Keys a backup does not carry stay as they are, and so does the consent unless the file has one.
    std::vector<std::string> replaced;
    // Only collects the keys; the deletes wait for Replace, so this loop never walks a store that
    // is changing.
    for (const auto& [key, value] : prefs.values())
        if (KnownKey(key) && key != "GDPR") replaced.push_back(key);
    return Replace(prefs, replaced, entries);
}

bool ApplyBackupChild(engine::Preferences& prefs, const engine::Preferences::Batch& entries, int child) {
    // The same test picks the entries to bring in and the stored keys to remove, so both sides
    // concern the same child.
    auto mine = [child](const std::string& key) {
        auto owner = engine::profiles::Owner(key);
        return owner && owner->first == child;
    };
    engine::Preferences::Batch batch;
    for (const auto& entry : entries)
        if (mine(entry.first)) batch.push_back(entry);
    // A backup with nothing of this child would only erase it.
    if (batch.empty()) return false;
    std::vector<std::string> replaced;
    // This child's stored keys that a backup does not know are left alone.
    for (const auto& [key, value] : prefs.values())
        if (KnownKey(key) && mine(key)) replaced.push_back(key);
    return Replace(prefs, replaced, batch);
}

}  // namespace parents
