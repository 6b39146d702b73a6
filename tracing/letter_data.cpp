// Reads the letter files (see assets/letters/README.md), walks along strokes, and checks letters.
#include "tracing/letter_data.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
// Counted in bytes on the raw line, before the '\r' and any '#' comment are taken off, so a long
// comment can cost a line too.
constexpr std::size_t kMaxLineLength = 512;
// In letter units. Arc ends come from cos and sin, so two strokes meant to meet at one point can
// differ by a rounding error; an exact comparison would report them.
constexpr float kChainTolerance = 0.01f;
// With the default stroke width of 14, a line or arc shorter than 21 letter units is reported.
constexpr float kMinLengthInWidths = 1.5f;
constexpr int kMaxPointNumber = 999;
// A damaged file should not flood the console: this many warnings, then one summary.
constexpr int kMaxWarnings = 10;

// Angles run anticlockwise from +x with y up: centre (50, 50), radius 50 and 90 degrees give (50,
// 100), the top of the circle.
LetterPoint OnCircle(LetterPoint c, float r, float degrees) {
    float a = degrees * kPi / 180.0f;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

float Distance(LetterPoint a, LetterPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Plain decimal numbers only ("-12.5"), whatever the locale; no exponents, no inf or nan.
std::optional<float> ParseNumber(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    double value = 0;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "-", "." and an
    // empty field are not.
    int digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) value = value * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits, scale /= 10) value += (s[i] - '0') * scale;
    }
    // A leftover character, as in "12x" or "1e5", stops the loops early and leaves `i` short of
    // the end. The limit of 12 digits includes leading zeros and decimals.
    if (digits == 0 || i != s.size() || digits > 12) return std::nullopt;
    return static_cast<float>(negative ? -value : value);
}

std::optional<int> ParsePointNumber(std::string_view s) {
    // Three digits at most keeps the sum below far from overflow. Signs are refused, but leading
    // zeros pass: "007" is 7.
    if (s.empty() || s.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxPointNumber) return std::nullopt;
    return v;
}

// The fields are views into `line`, not copies, so they last only as long as the text being read.
// Runs of blanks give no empty fields.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t begin = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > begin) fields.push_back(line.substr(begin, i - begin));
    }
    return fields;
}

// Cut to 40 characters, so a damaged field can't fill the log with one warning.
std::string Quote(std::string_view s) { return "'" + std::string(s.substr(0, 40)) + "'"; }

// Reads one text, once: Read moves the set out at the end. Lines act on two pieces of state, the
// set so far and the letter still open in `current_`, which joins the set only when the next
// letter line or the end of the text closes it.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    LetterSet Read(std::string_view text) {
        std::size_t pos = 0;
        int number = 0;
        // With `<=` an empty text still counts as one empty line, and so does the end after a
        // final newline; ReadLine ignores both.
        while (pos <= text.size()) {
            std::size_t eol = text.find('\n', pos);
            if (eol == std::string_view::npos) eol = text.size();
            std::string_view line = text.substr(pos, eol - pos);
            ++number;
            lineNumber_ = number;
            ReadLine(line);
            if (eol == text.size()) break;
            pos = eol + 1;
        }
        // No further letter line comes to close the last letter, so without this call it would be
        // lost.
        FinishLetter();
        if (set_.jenis.empty()) Warn("no 'set' line");
        // Logged directly, because Warn would swallow it once past the limit. With 13 warnings, 10
        // are shown and this line reports 3 more.
        if (warnings_ > kMaxWarnings)
            engine::Debug::LogWarning("Letters: " + std::string(source_) + ": " + std::to_string(warnings_ - kMaxWarnings) +
                                      " more warnings were not shown");
        return std::move(set_);
    }

private:
    void Warn(const std::string& what) {
        // Counts the silent warnings too; the summary in Read needs the full total.
        if (++warnings_ > kMaxWarnings) return;
        engine::Debug::LogWarning("Letters: " + std::string(source_) + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    void ReadLine(std::string_view line) {
        if (line.size() > kMaxLineLength) return Warn("line too long, skipped");
        // Lines are split at '\n' alone, so a file with CRLF ends leaves a '\r' that would
        // otherwise stick to the last field and spoil its number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Tested before the comment is cut off, so a NUL inside a comment drops the whole line as
        // well.
        if (line.find('\0') != std::string_view::npos) return Warn("NUL byte in line, skipped");
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto f = SplitFields(line);
        if (f.empty()) return;
        std::string_view kind = f[0];
        std::vector<std::string_view> args(f.begin() + 1, f.end());
        if (kind == "set") return ReadSet(args);
        if (kind == "guides") return ReadGuides(args);
        if (kind == "stroke-width") return ReadStrokeWidth(args);
        if (kind == "letter") return ReadLetter(args);
        if (kind == "line" || kind == "arc" || kind == "dot") return ReadStroke(kind, args);
        Warn("unknown kind " + Quote(kind) + ", skipped");
    }

    // Parses `args[first..]` as numbers; warns and gives nothing when any is not one.
    std::optional<std::vector<float>> Numbers(const std::vector<std::string_view>& args, std::size_t first,
                                              std::size_t count, std::string_view kind) {
        // The count must match exactly: surplus fields are refused just like missing ones. `first`
        // is how many leading fields the caller reads itself, such as a title or point numbers.
        if (args.size() != first + count) {
            Warn(std::string(kind) + " needs " + std::to_string(first + count) + " fields, has " +
                 std::to_string(args.size()) + ", skipped");
            return std::nullopt;
        }
        std::vector<float> out;
        for (std::size_t i = first; i < args.size(); ++i) {
            auto v = ParseNumber(args[i]);
            if (!v) {
                Warn("bad number " + Quote(args[i]) + " in " + std::string(kind) + ", skipped");
                return std::nullopt;
            }
            out.push_back(*v);
        }
        return out;
    }

    void ReadSet(const std::vector<std::string_view>& args) {
        if (args.size() != 2) return Warn("set needs a jenis and a word, skipped");
        set_.jenis = args[0];
        set_.word = args[1];
    }

    void ReadGuides(const std::vector<std::string_view>& args) {
        auto n = Numbers(args, 0, 4, "guides");
        if (!n) return;
        auto v = *n;
        // Strictly falling, so equal guides are refused too. A refused line leaves the earlier or
        // default guides in place.
        if (!(v[0] > v[1] && v[1] > v[2] && v[2] > v[3])) return Warn("guides must run top > mid > base > descender, skipped");
        set_.guides = {v[0], v[1], v[2], v[3]};
    }

    void ReadStrokeWidth(const std::vector<std::string_view>& args) {
        auto n = Numbers(args, 0, 1, "stroke-width");
        if (!n) return;
        if ((*n)[0] <= 0) return Warn("stroke-width must be above 0, skipped");
        // Letters are checked as they close, with the width and guides read by then. A later line
        // changes the set's value but doesn't check the earlier letters again.
        set_.strokeWidth = (*n)[0];
    }

    void ReadLetter(const std::vector<std::string_view>& args) {
        // Comes before the new line is parsed: even a bad letter line ends the letter before it,
        // and the duplicate test below can then see that letter in the set.
        FinishLetter();
        skipping_ = true;  // strokes until the next good letter line belong to no letter
        auto n = Numbers(args, 1, 1, "letter");
        if (!n) return;
        if ((*n)[0] <= 0) return Warn("letter width must be above 0, skipped");
        // Looks only at stored letters, so a title whose first letter had no strokes may be used
        // again.
        if (set_.Find(args[0])) return Warn("letter " + Quote(args[0]) + " again, skipped");
        current_ = Letter{std::string(args[0]), (*n)[0], {}};
        currentLine_ = lineNumber_;
        skipping_ = false;
    }

    void ReadStroke(std::string_view kind, std::vector<std::string_view> args) {
        // Silent, since the bad letter line has already been reported.
        if (skipping_) return;
        if (!current_) return Warn(std::string(kind) + " before any letter, skipped");
        LetterStroke s;
        std::optional<std::vector<float>> n;
        bool clockwise = false;
        if (kind == "arc") {
            if (args.size() == 8) {
                if (args[7] == "cw") clockwise = true;
                else if (args[7] != "ccw") return Warn("arc direction must be cw or ccw, not " + Quote(args[7]) + ", skipped");
                // With the direction gone, seven fields are left: two point numbers, then centre x
                // and y, radius, start angle and sweep, as Numbers expects below.
                args.pop_back();
            } else if (args.size() == 7) {
                return Warn("arc needs a direction (cw or ccw), skipped");
            }
        }
        std::size_t count = kind == "line" ? 4 : kind == "arc" ? 5 : 2;
        n = Numbers(args, 2, count, kind);
        if (!n) return;
        auto from = ParsePointNumber(args[0]), to = ParsePointNumber(args[1]);
        if (!from || !to) return Warn(std::string(kind) + " needs point numbers 1.." + std::to_string(kMaxPointNumber) + ", skipped");
        s.from = *from;
        s.to = *to;
        auto& v = *n;
        if (kind == "line") {
            s.kind = StrokeKind::Line;
            s.start = {v[0], v[1]};
            s.end = {v[2], v[3]};
        } else if (kind == "dot") {
            s.kind = StrokeKind::Dot;
            s.start = s.end = {v[0], v[1]};
        } else {
            if (v[2] <= 0) return Warn("arc radius must be above 0, skipped");
            if (v[4] <= 0 || v[4] > 360) return Warn("arc sweep must be above 0 and at most 360, skipped");
            s.kind = StrokeKind::Arc;
            s.centre = {v[0], v[1]};
            s.radius = v[2];
            s.startAngle = v[3];
            s.sweep = v[4];
            s.clockwise = clockwise;
            // PointAt works from the kind, centre, radius, angles and direction, so they must be
            // set first. From 90 degrees with a sweep of 90, anticlockwise ends at 180 (left),
            // clockwise at 0 (right).
            s.start = s.PointAt(0);
            s.end = s.PointAt(1);
        }
        current_->strokes.push_back(s);
    }

    void FinishLetter() {
        if (!current_) return;
        int keep = lineNumber_;
        // The letter is judged when a later line closes it, so the line number is turned back for
        // the warnings to name its own letter line, then restored.
        lineNumber_ = currentLine_;
        if (current_->strokes.empty()) {
            Warn("letter " + Quote(current_->title) + " has no strokes, skipped");
        } else {
            // Faults are only logged; the letter is still stored. Whoever needs a traceable letter
            // has to call CheckLetter.
            for (auto& fault : CheckLetter(*current_, set_)) Warn("letter " + Quote(current_->title) + ": " + fault);
            set_.letters.push_back(std::move(*current_));
        }
        // Moving from the letter doesn't empty the optional; without the reset the next call would
        // finish the same letter again.
        current_.reset();
        lineNumber_ = keep;
    }

    std::string_view source_;
    LetterSet set_;
    std::optional<Letter> current_;
    bool skipping_ = false;
    int lineNumber_ = 0;
    int warnings_ = 0;
    int currentLine_ = 0;
};

std::string Describe(const LetterStroke& s) {
    const char* kind = s.kind == StrokeKind::Line ? "line " : s.kind == StrokeKind::Arc ? "arc " : "dot ";
    return kind + std::to_string(s.from) + "-" + std::to_string(s.to);
}

}  // namespace

LetterPoint LetterStroke::PointAt(float t) const {
    // Values outside 0..1 stop at the stroke's ends, and a NaN becomes 0, the start, because fmax
    // returns its other argument.
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    switch (kind) {
        case StrokeKind::Line: return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        case StrokeKind::Arc: return OnCircle(centre, radius, startAngle + (clockwise ? -sweep : sweep) * t);
        case StrokeKind::Dot: break;
    }
    return start;
}

LetterPoint LetterStroke::Start() const { return PointAt(0); }
LetterPoint LetterStroke::End() const { return PointAt(1); }

float LetterStroke::Length() const {
    switch (kind) {
        case StrokeKind::Line: return Distance(start, end);
        // Radius times the angle in radians: radius 50 with a sweep of 180 is about 157 letter
        // units.
        case StrokeKind::Arc: return radius * sweep * kPi / 180.0f;
        case StrokeKind::Dot: break;
    }
    return 0;
}

// The pointer leads into `letters`, so it is good only until that vector changes or goes away.
const Letter* LetterSet::Find(std::string_view title) const {
    for (auto& l : letters)
        if (l.title == title) return &l;
    return nullptr;
}

LetterSet ParseLetterSet(std::string_view text, std::string_view sourceName) { return Reader(sourceName).Read(text); }

LetterSet LoadLetterSet(const std::string& path) {
    engine::FileRead file = engine::ReadRegularFile(path, engine::file_limits::kLetters);
    if (!file.ok()) {
        // An empty `why` is how a missing file is told from one that could not be read.
        engine::Debug::LogWarning("Letters: cannot read " + path + (file.why.empty() ? " (no such file)" : " (" + file.why + ")"));
        return {};
    }
    return ParseLetterSet(file.bytes, path);
}

std::vector<LetterPoint> SampleStroke(const LetterStroke& stroke, int count) {
    count = std::max(count, 1);
    std::vector<LetterPoint> points;
    points.reserve(static_cast<std::size_t>(count));
    // Both ends are included: 5 points lie at t = 0, 0.25, 0.5, 0.75 and 1. A single point is the
    // start, which also avoids dividing by zero.
    for (int i = 0; i < count; ++i) points.push_back(stroke.PointAt(count == 1 ? 0.0f : float(i) / float(count - 1)));
    return points;
}

// Going through the strokes in order, each is compared with the one before. After 1-2, a stroke
// 2-3 chains on without lifting and must start where 1-2 ends; 3-4 lifts the finger and may start
// anywhere in the box.
std::vector<std::string> CheckLetter(const Letter& letter, const LetterSet& set) {
    std::vector<std::string> faults;
    const float w = set.strokeWidth, half = w / 2;
    std::set<std::pair<int, int>> seen;
    const LetterStroke* previous = nullptr;
    for (auto& s : letter.strokes) {
        std::string name = Describe(s);
        if (s.to != s.from + 1) faults.push_back(name + ": its end number must follow its start number");
        if (!seen.insert({s.from, s.to}).second) faults.push_back(name + ": same numbers as an earlier stroke");
        if (!previous) {
            if (s.from != 1) faults.push_back(name + ": the first stroke must start at 1");
        } else if (s.from == previous->to) {
            if (s.kind == StrokeKind::Dot || previous->kind == StrokeKind::Dot)
                faults.push_back(name + ": a dot cannot chain");
            else if (Distance(s.Start(), previous->End()) > kChainTolerance)
                faults.push_back(name + ": does not start where " + Describe(*previous) + " ends");
        } else if (s.from != previous->to + 1) {
            faults.push_back(name + ": must go on from " + std::to_string(previous->to) + " or lift to " +
                             std::to_string(previous->to + 1));
        }
        // Dots have length 0 and would always fail this test.
        if (s.kind != StrokeKind::Dot && s.Length() < kMinLengthInWidths * w)
            faults.push_back(name + ": too short to trace");
        // 73 points make 72 steps, 5 degrees each on a full circle, so an arc that bulges out
        // between its ends is caught. With the default guides and width, y may run from -52 to
        // 107. The break keeps it to one fault a stroke.
        for (auto& p : SampleStroke(s, 73)) {
            // The centre line stays within the letter's width; the band may reach half a stroke past
            // the top and descender lines.
            if (p.x < -kChainTolerance || p.x > letter.width + kChainTolerance || p.y < set.guides.descender - half ||
                p.y > set.guides.top + half) {
                faults.push_back(name + ": leaves the letter box");
                break;
            }
        }
        previous = &s;
    }
    return faults;
}

}  // namespace app
