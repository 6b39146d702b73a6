// The letters to trace as stroke data: lines, circular arcs and dots in letter units, and their reader.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct LetterPoint { float x = 0, y = 0; };          // letter units, y up, baseline y = 0, top line y = 100

enum class StrokeKind { Line, Arc, Dot };

struct LetterStroke {
    StrokeKind kind = StrokeKind::Line;
    int from = 0, to = 0;          // the numbers of its object's name "Path-<from>-<to>"
    LetterPoint start, end;        // Line: its two ends, traced from start to end; Dot: start == end
    LetterPoint centre;            // Arc only
    float radius = 0;              // Arc only
    float startAngle = 0;          // Arc only: degrees, 0 = +x (3 o'clock), anticlockwise positive
    float sweep = 0;               // Arc only: degrees > 0, at most 360
    bool clockwise = false;        // Arc only: direction of travel on screen

    LetterPoint PointAt(float t) const;   // t in 0..1 from the stroke's start to its end, along the travel
    LetterPoint Start() const;            // PointAt(0)
    LetterPoint End() const;              // PointAt(1)
    float Length() const;                 // 0 for a dot
};

struct Letter {
    std::string title;
    float width = 0;                      // x runs 0..width
    std::vector<LetterStroke> strokes;
};

struct LetterGuides { float top = 100, mid = 50, base = 0, descender = -45; };  // values from the file

struct LetterSet {
    std::string jenis;         // "huruf" (capitals) or "angka" (small letters): the tracing set word of the keys
    std::string word;          // "Besar" or "Kecil": the suffix of letter object names ("A-Besar", "a-Kecil")
    LetterGuides guides;
    float strokeWidth = 14;    // letter units
    std::vector<Letter> letters;        // in catalogue order (A..Z / a..z)

    const Letter* Find(std::string_view title) const;
};

// Bad lines are reported (engine Debug warning naming the source and line) and skipped; never throws.
LetterSet ParseLetterSet(std::string_view text, std::string_view sourceName);
// Unreadable file: one warning, empty set.
LetterSet LoadLetterSet(const std::string& path);
// `count` points (at least one) evenly spaced along the stroke from its start to its end; a dot's
// points are all its point.
std::vector<LetterPoint> SampleStroke(const LetterStroke& stroke, int count);

// What is wrong with a letter for tracing (numbering, chaining, box, length, duplicates), one text
// per fault; empty when it can be traced. The reader logs these too.
std::vector<std::string> CheckLetter(const Letter& letter, const LetterSet& set);

}  // namespace app
