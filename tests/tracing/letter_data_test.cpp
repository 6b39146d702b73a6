// The letter files' reader, stroke geometry, the tracing checks, and both shipped letter sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "tracing/letter_data.h"

namespace {

using app::CheckLetter;
using app::Letter;
using app::LetterPoint;
using app::LetterSet;
using app::LetterStroke;
using app::ParseLetterSet;
using app::StrokeKind;
using engine::LogLevel;
using engine::LogRecorder;

// Tests the letter files from text to traceable strokes. Short texts go through ParseLetterSet
// while a LogRecorder collects the warnings, and the tests compare both the letters kept and the
// messages. Strokes built by hand check the points, lengths and samples of each kind, and
// CheckLetter is run on letters with at most one planted mistake. The two asset files then pass
// through the same reader and checks, followed by rules on the direction in which key letters are
// drawn.
constexpr float kEps = 1e-3f;

// Allows 0.001 in letter units on each axis. Both checks are expectations, so a wrong point
// reports x and y together.
void ExpectPoint(LetterPoint p, float x, float y, const std::string& what) {
    EXPECT_NEAR(p.x, x, kEps) << what;
    EXPECT_NEAR(p.y, y, kEps) << what;
}

// ---- reader: a good letter around one bad line keeps its good strokes and warns once

struct BadLineCase {
    // Also becomes part of the test's name once other characters are replaced by underscores, so
    // two cases must still differ after that.
    const char* name;
    // A std::string because one case contains a NUL byte and another is put together at run time.
    std::string line;
    const char* warning;  // part of the warning text
};

class ReaderBadLine : public testing::TestWithParam<BadLineCase> {};

TEST_P(ReaderBadLine, WarnsNamingSourceAndLineAndKeepsTheGoodLines) {
    const auto& c = GetParam();
    // The bad line is always the fourth. The good strokes are numbered 1-2 and 3-4, which is a
    // valid lift, so dropping the line between them leaves no numbering fault and the single
    // warning belongs to the bad line.
    std::string text = "set huruf Besar\n"
                       "letter A 80\n"
                       "line 1 2 10 90 10 10\n" +
                       c.line + "\n" +
                       "line 3 4 10 90 60 90\n";
    LogRecorder log;
    LetterSet set = ParseLetterSet(text, "test.txt");
    // Asserted because the next line reads the first log entry.
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1) << testing::PrintToString(log.Texts());
    const std::string& warning = log.lines()[0].text;
    EXPECT_NE(warning.find("test.txt:4: "), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;
    // Matters for the "huge line" case, whose number alone has 1,048,576 digits.
    EXPECT_LT(warning.size(), 200u) << "the warning must not echo a huge line";
    ASSERT_EQ(set.letters.size(), 1u);
    ASSERT_EQ(set.letters[0].strokes.size(), 2u);
    // Stroke number 3 in second place shows that reading went on after the bad line and that
    // nothing of that line was kept.
    EXPECT_EQ(set.letters[0].strokes[1].from, 3);
    ExpectPoint(set.letters[0].strokes[1].end, 60, 90, c.name);
}

// Covers number spelling, field counts, ranges and header lines. A sweep of 360.5 fails while
// exactly 360 is a full circle and is read elsewhere without a warning. The NUL case passes its
// length of 19, since a string built from the literal alone would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderBadLine,
    testing::Values(
        BadLineCase{"word for a number", "line 5 6 ten 0 10 10", "bad number 'ten'"},
        BadLineCase{"exponent", "line 5 6 1e1 0 10 10", "bad number '1e1'"},
        BadLineCase{"comma decimal", "line 5 6 1,5 0 10 10", "bad number '1,5'"},
        BadLineCase{"lone sign", "line 5 6 - 0 10 10", "bad number '-'"},
        BadLineCase{"nan", "line 5 6 nan 0 10 10", "bad number 'nan'"},
        BadLineCase{"unknown kind", "curve 5 6 0 0 10 10", "unknown kind 'curve'"},
        BadLineCase{"missing field", "line 5 6 0 0 10", "line needs 6 fields, has 5"},
        BadLineCase{"extra field", "line 5 6 0 0 10 10 10", "line needs 6 fields, has 7"},
        BadLineCase{"dot without point", "dot 5 6", "dot needs 4 fields"},
        BadLineCase{"arc without direction", "arc 5 6 40 50 20 0 90", "arc needs a direction"},
        BadLineCase{"arc bad direction", "arc 5 6 40 50 20 0 90 left", "cw or ccw, not 'left'"},
        BadLineCase{"arc no sweep", "arc 5 6 40 50 20 0 0 ccw", "sweep must be above 0"},
        BadLineCase{"arc over a turn", "arc 5 6 40 50 20 0 360.5 ccw", "at most 360"},
        BadLineCase{"arc negative sweep", "arc 5 6 40 50 20 0 -90 ccw", "sweep must be above 0"},
        BadLineCase{"arc no radius", "arc 5 6 40 50 0 0 90 ccw", "radius must be above 0"},
        BadLineCase{"point number 0", "line 0 1 0 0 10 10", "point numbers"},
        BadLineCase{"point number word", "line a b 0 0 10 10", "point numbers"},
        BadLineCase{"huge line", "line 5 6 " + std::string(1 << 20, '1'), "line too long"},
        BadLineCase{"NUL byte", std::string("line 5 6 1\0 0 10 10", 19), "NUL byte"},
        BadLineCase{"set without word", "set huruf", "set needs"},
        BadLineCase{"guides upside down", "guides 0 50 100 -45", "top > mid > base > descender"},
        BadLineCase{"stroke width zero", "stroke-width 0", "above 0"}),
    [](const testing::TestParamInfo<BadLineCase>& info) {
        std::string n = info.param.name;
        // gtest accepts only letters, digits and underscores in these names, so "word for a
        // number" becomes "word_for_a_number". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Lines end in CRLF, one starts with a tab and some fields have several spaces between them. No
// warnings and exact values together show that none of this ends up in a field.
TEST(LetterReader, ReadsHeaderCommentsBlankLinesAndCrlf) {
    std::string text = "# comment line\r\n"
                       "set angka Kecil   # trailing comment\r\n"
                       "\r\n"
                       "guides 100 64 0 -32\r\n"
                       "stroke-width 13.5\r\n"
                       "\tletter i 16\r\n"
                       "line 1 2   8 57   8 7\r\n"
                       "dot  3 4   8 86\r\n"
                       "letter o 62\r\n"
                       "arc 1 2 31 32 24 60 360 ccw\r\n";
    LogRecorder log;
    LetterSet set = ParseLetterSet(text, "small.txt");
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << testing::PrintToString(log.Texts());
    EXPECT_EQ(set.jenis, "angka");
    EXPECT_EQ(set.word, "Kecil");
    EXPECT_FLOAT_EQ(set.guides.top, 100);
    EXPECT_FLOAT_EQ(set.guides.mid, 64);
    EXPECT_FLOAT_EQ(set.guides.base, 0);
    EXPECT_FLOAT_EQ(set.guides.descender, -32);
    EXPECT_FLOAT_EQ(set.strokeWidth, 13.5f);
    ASSERT_EQ(set.letters.size(), 2u);
    const Letter* i = set.Find("i");
    ASSERT_NE(i, nullptr);
    EXPECT_FLOAT_EQ(i->width, 16);
    ASSERT_EQ(i->strokes.size(), 2u);
    EXPECT_EQ(i->strokes[1].kind, StrokeKind::Dot);
    EXPECT_EQ(i->strokes[1].from, 3);
    EXPECT_EQ(i->strokes[1].to, 4);
    ExpectPoint(i->strokes[1].start, 8, 86, "dot");
    // A dot has a single position in the file, and the reader puts it in both ends.
    ExpectPoint(i->strokes[1].end, 8, 86, "dot");
    const LetterStroke& o = set.Find("o")->strokes.at(0);
    EXPECT_EQ(o.kind, StrokeKind::Arc);
    EXPECT_FALSE(o.clockwise);
    // An arc's start and end fields hold its computed ends.
    ExpectPoint(o.start, 31 + 12, 32 + 24 * std::sqrt(3.0f) / 2, "arc start");
    // The start is at 60 degrees on a radius of 24 around (31, 32), so about (43, 52.78). A sweep
    // of 360 comes back to that point.
    ExpectPoint(o.end, o.start.x, o.start.y, "full circle end");
    EXPECT_EQ(set.Find("x"), nullptr);
}

TEST(LetterReader, LetterProblemsWarnAndSkipOnlyThatLetter) {
    std::string text = "set huruf Besar\n"
                       "line 1 2 0 0 40 0\n"  // before any letter
                       "letter A 80\n"
                       "line 1 2 10 90 10 10\n"
                       "letter A 80\n"  // the same title again: skipped with its strokes
                       "line 1 2 10 90 60 90\n"
                       "letter B -3\n"  // bad width: its strokes belong to no letter
                       "line 1 2 10 90 10 10\n"
                       "letter C 60\n"  // no strokes
                       "letter D 60\n"
                       "line 1 2 10 90 10 10\n";
    LogRecorder log;
    LetterSet set = ParseLetterSet(text, "caps.txt");
    auto texts = log.Texts();
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), 4) << testing::PrintToString(texts);
    EXPECT_NE(texts[0].find("caps.txt:2: line before any letter"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("caps.txt:5: letter 'A' again"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("caps.txt:7: letter width must be above 0"), std::string::npos) << texts[2];
    EXPECT_NE(texts[3].find("caps.txt:9: letter 'C' has no strokes"), std::string::npos) << texts[3];
    ASSERT_EQ(set.letters.size(), 2u);
    EXPECT_EQ(set.letters[0].title, "A");
    // The first A's stroke ends at (10, 10) and the repeated one's at (60, 90), so the end point
    // tells which was kept.
    ExpectPoint(set.letters[0].strokes.at(0).end, 10, 10, "the first A is kept");
    EXPECT_EQ(set.letters[0].strokes.size(), 1u);
    EXPECT_EQ(set.letters[1].title, "D");
}

TEST(LetterReader, NothingToReadGivesAnEmptySetWithWarnings) {
    struct Case {
        std::string text;
        int warnings;
    };
    // Empty text and text with only blanks and comments give one warning, for the missing set
    // line. The three NUL bytes give a second one for the line itself; their length is passed so
    // that the string is not empty.
    for (const Case& c : {Case{"", 1}, Case{"\n\n#\n", 1}, Case{std::string("\0\0\0", 3), 2}}) {
        LogRecorder log;
        LetterSet set = ParseLetterSet(c.text, "empty.txt");
        EXPECT_TRUE(set.letters.empty());
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warnings) << testing::PrintToString(log.Texts());
        // The missing set line is reported last, after any warning about single lines.
        EXPECT_NE(log.Texts().back().find("no 'set' line"), std::string::npos);
    }
    LogRecorder log;
    LetterSet set = app::LoadLetterSet("/nonexistent/letters/capitals.txt");
    EXPECT_TRUE(set.letters.empty());
    EXPECT_TRUE(set.jenis.empty());
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_EQ(log.lines()[0].text, "Letters: cannot read /nonexistent/letters/capitals.txt (no such file)");
    // A folder where the file should be reads as nothing.
    LogRecorder folderLog;
    EXPECT_TRUE(app::LoadLetterSet(std::string(ABJAD_ASSET_DIR) + "/letters").letters.empty());
    // Counted on a recorder made after the missing-file call, so that call's warning is not
    // included.
    EXPECT_EQ(folderLog.CountLevel(LogLevel::Warning), 1) << testing::PrintToString(folderLog.Texts());
}

// ---- geometry of each kind

LetterStroke Line(LetterPoint a, LetterPoint b) {
    // Fills in only what a line uses; the arc's fields keep their defaults. Nothing goes through
    // the reader here, so no checks run on these strokes.
    LetterStroke s;
    s.kind = StrokeKind::Line;
    s.start = a;
    s.end = b;
    return s;
}

// Leaves the start and end fields at their defaults, unlike an arc from the reader. The geometry
// tests therefore show that Start() and End() work from the centre, radius and angles. Angles are
// in degrees.
LetterStroke Arc(LetterPoint c, float r, float start, float sweep, bool clockwise) {
    LetterStroke s;
    s.kind = StrokeKind::Arc;
    s.centre = c;
    s.radius = r;
    s.startAngle = start;
    s.sweep = sweep;
    s.clockwise = clockwise;
    return s;
}

// Both ends are the same point, so the length is 0 and each position along the stroke is that
// point.
LetterStroke Dot(LetterPoint p) {
    LetterStroke s;
    s.kind = StrokeKind::Dot;
    s.start = s.end = p;
    return s;
}

struct GeometryCase {
    const char* name;
    LetterStroke stroke;
    // The middle is the point halfway along the travel. For an arc this shows which way round it
    // goes, which the two ends alone cannot tell for a full circle.
    LetterPoint start, middle, end;
    float length;
};

class StrokeGeometry : public testing::TestWithParam<GeometryCase> {};

// The same five positions are checked for each kind. On a full circle the start and the end
// coincide, so there the middle and the length do the real work.
TEST_P(StrokeGeometry, PointsAlongTheTravel) {
    const auto& c = GetParam();
    ExpectPoint(c.stroke.Start(), c.start.x, c.start.y, "start");
    ExpectPoint(c.stroke.PointAt(0.5f), c.middle.x, c.middle.y, "middle");
    ExpectPoint(c.stroke.End(), c.end.x, c.end.y, "end");
    // For arcs the expected length is the radius times the sweep in radians: a quarter turn at
    // radius 10 is 5 pi, about 15.71.
    EXPECT_NEAR(c.stroke.Length(), c.length, kEps);
    // t outside 0..1 stays on the stroke's ends.
    ExpectPoint(c.stroke.PointAt(-1), c.start.x, c.start.y, "before the start");
    ExpectPoint(c.stroke.PointAt(2), c.end.x, c.end.y, "after the end");
}

// About 7.07, the x and y of the point at 45 degrees on a circle of radius 10.
const float kS = std::sqrt(0.5f) * 10;

// Angles count anticlockwise from the positive x axis with y pointing up, and clockwise travel
// subtracts the sweep. The arc around (5, 5) starts at 45 degrees and goes 90 clockwise to -45,
// passing 0 degrees, (15, 5), on the way. The full circle from 30 degrees is at 210 halfway, the
// opposite side from its start.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StrokeGeometry,
    testing::Values(
        GeometryCase{"line_down", Line({10, 90}, {10, 10}), {10, 90}, {10, 50}, {10, 10}, 80},
        GeometryCase{"line_diagonal", Line({0, 0}, {30, 40}), {0, 0}, {15, 20}, {30, 40}, 50},
        GeometryCase{"arc_anticlockwise_quarter", Arc({0, 0}, 10, 0, 90, false), {10, 0}, {kS, kS}, {0, 10}, 5 * 3.14159265f},
        GeometryCase{"arc_clockwise_quarter", Arc({0, 0}, 10, 90, 90, true), {0, 10}, {kS, kS}, {10, 0}, 5 * 3.14159265f},
        GeometryCase{"arc_clockwise_over_zero", Arc({5, 5}, 10, 45, 90, true), {5 + kS, 5 + kS}, {15, 5}, {5 + kS, 5 - kS}, 5 * 3.14159265f},
        GeometryCase{"arc_anticlockwise_negative_start", Arc({0, 0}, 10, -90, 180, false), {0, -10}, {10, 0}, {0, 10}, 10 * 3.14159265f},
        GeometryCase{"full_circle", Arc({50, 50}, 20, 30, 360, false), {50 + 20 * 0.8660254f, 60}, {50 - 20 * 0.8660254f, 40},
                     {50 + 20 * 0.8660254f, 60}, 40 * 3.14159265f},
        GeometryCase{"full_circle_clockwise", Arc({0, 0}, 10, 90, 360, true), {0, 10}, {0, -10}, {0, 10}, 20 * 3.14159265f},
        GeometryCase{"dot", Dot({8, 86}), {8, 86}, {8, 86}, {8, 86}, 0}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

TEST(SampleStroke, EvenlySpacedFromStartToEnd) {
    for (const LetterStroke& s : {Line({0, 0}, {30, 40}), Arc({0, 0}, 10, 0, 270, false), Arc({0, 0}, 10, 0, 270, true),
                                  Arc({3, 4}, 7, 10, 360, true)}) {
        // Seven samples make six steps, so the 270 degree arcs advance 45 degrees at a time and
        // the line of length 50 about 8.33.
        auto pts = app::SampleStroke(s, 7);
        ASSERT_EQ(pts.size(), 7u);
        ExpectPoint(pts.front(), s.Start().x, s.Start().y, "first sample");
        ExpectPoint(pts.back(), s.End().x, s.End().y, "last sample");
        // The first gap serves as the measure for the others. On one circle equal chords mean
        // equal steps in angle, so comparing straight distances is enough for arcs too.
        float chord = std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i)
            EXPECT_NEAR(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), chord, kEps) << i;
    }
    // The clockwise quarter-to-three-quarters arc passes below its centre, the anticlockwise one above.
    EXPECT_LT(app::SampleStroke(Arc({0, 0}, 10, 0, 270, true), 3)[1].y, 0);
    // The middle of three samples lies 135 degrees along: at -135 degrees going clockwise, y about
    // -7.07, and at +135 going anticlockwise, y about 7.07.
    EXPECT_GT(app::SampleStroke(Arc({0, 0}, 10, 0, 270, false), 3)[1].y, 0);
}

TEST(SampleStroke, SmallCountsAndDots) {
    LetterStroke line = Line({0, 0}, {10, 0});
    // A single sample has no spacing to work out, so a count of 1 gives the start alone, and zero
    // or a negative count gives the same instead of an empty list.
    for (int count : {-5, 0, 1}) {
        auto pts = app::SampleStroke(line, count);
        ASSERT_EQ(pts.size(), 1u) << count;
        ExpectPoint(pts[0], 0, 0, "one sample is the start");
    }
    auto two = app::SampleStroke(line, 2);
    ASSERT_EQ(two.size(), 2u);
    ExpectPoint(two[1], 10, 0, "two samples are both ends");
    auto dots = app::SampleStroke(Dot({8, 86}), 4);
    // A dot still returns as many samples as asked for, all on the same spot, so callers get the
    // count they expect.
    ASSERT_EQ(dots.size(), 4u);
    for (auto& p : dots) ExpectPoint(p, 8, 86, "a dot's samples");
}

// ---- the tracing checks

struct CheckCase {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores. The
    // test body also compares it with "same_pair_twice"; renaming that case means changing both
    // places.
    const char* name;
    std::string strokes;  // lines of a letter "L" 60 wide, after the set's header
    const char* fault;    // part of the only expected fault; empty when the letter is fine
};

class LetterChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(LetterChecks, FindTheFault) {
    const auto& c = GetParam();
    std::string text = "set huruf Besar\nguides 100 50 0 -32\nstroke-width 14\nletter L 60\n" + c.strokes;
    LogRecorder log;
    LetterSet set = ParseLetterSet(text, "check.txt");
    ASSERT_EQ(set.letters.size(), 1u);
    // The reader has already run these checks while parsing; calling them directly gives the plain
    // fault texts to compare with what it logged.
    auto faults = CheckLetter(set.letters[0], set);
    // An empty fault means a letter that must pass, so the case ends here once both the check and
    // the reader have nothing to report.
    if (std::string(c.fault).empty()) {
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
        return;
    }
    // A repeated pair also breaks the numbering, so some cases have a second fault.
    ASSERT_FALSE(faults.empty());
    // Looks through the whole list because the expected fault need not be the first one.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](auto& f) { return f.find(c.fault) != std::string::npos; }))
        << testing::PrintToString(faults);
    // When 1-2 comes again after 2-3, the pair is repeated and its start is neither 3, to chain,
    // nor 4, to lift. That can give two faults; the other cases allow one.
    EXPECT_LE(faults.size(), std::string(c.name) == "same_pair_twice" ? 2u : 1u) << testing::PrintToString(faults);
    // The reader reports the same faults and keeps the letter.
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), int(faults.size()));
    // The reader's warning points to the line where the letter begins, not to the stroke at fault.
    EXPECT_NE(log.lines()[0].text.find("check.txt:4: letter 'L': "), std::string::npos) << log.lines()[0].text;
}

// Several cases come in pairs around a limit. A joint 0.005 off passes and one 0.02 off fails. A
// stroke reaching y 107 passes and 107.5 fails, matching the top guide plus half the band, 100 +
// 7. The arc around (30, 30) meets the line's end (7, 30) when it starts at 180 degrees but begins
// at (53, 30) when it starts at 0. The bulging arc has both ends inside the box, yet reaches x =
// 30 - 31 = -1 halfway, so testing the ends alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterChecks,
    testing::Values(
        CheckCase{"chain_line_into_arc", "line 1 2 7 93 7 30\narc 2 3 30 30 23 180 180 ccw\n", ""},
        CheckCase{"chain_within_tolerance", "line 1 2 7 93 7 30.005\nline 2 3 7 30 50 30\n", ""},
        CheckCase{"lift_then_dot", "line 1 2 8 57 8 7\ndot 3 4 8 86\n", ""},
        CheckCase{"reversal_is_fine", "line 1 2 50 57 50 28\nline 2 3 50 28 50 57\n", ""},
        CheckCase{"chain_gap", "line 1 2 7 93 7 30\nline 2 3 7 30.02 50 30\n", "does not start where line 1-2 ends"},
        CheckCase{"arc_misses_the_joint", "line 1 2 7 93 7 30\narc 2 3 30 30 23 0 180 ccw\n", "does not start where"},
        CheckCase{"first_not_one", "line 2 3 7 93 7 7\n", "must start at 1"},
        CheckCase{"lift_skips_a_number", "line 1 2 7 93 7 7\nline 4 5 7 93 50 93\n", "lift to 3"},
        CheckCase{"end_number_jumps", "line 1 3 7 93 7 7\n", "end number must follow"},
        CheckCase{"same_pair_twice", "line 1 2 7 93 7 7\nline 2 3 7 7 50 7\nline 1 2 7 93 50 93\n", "same numbers"},
        CheckCase{"dot_chained", "line 1 2 8 57 8 7\ndot 2 3 8 7\n", "a dot cannot chain"},
        CheckCase{"too_short", "line 1 2 7 93 7 73\n", "too short"},
        CheckCase{"short_arc", "arc 1 2 30 50 10 0 100 ccw\n", "too short"},
        CheckCase{"left_of_the_box", "line 1 2 -1 93 -1 7\n", "leaves the letter box"},
        CheckCase{"right_of_the_box", "line 1 2 60.5 93 60.5 7\n", "leaves the letter box"},
        CheckCase{"band_over_the_top", "line 1 2 7 107.5 7 7\n", "leaves the letter box"},
        CheckCase{"band_at_the_top", "line 1 2 7 107 7 7\n", ""},
        CheckCase{"arc_bulges_out", "arc 1 2 30 50 31 90 180 ccw\n", "leaves the letter box"},
        CheckCase{"below_descender", "line 1 2 7 50 7 -40\n", "leaves the letter box"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// ---- the shipped letter sets

struct ShippedSet {
    const char* file;
    const char* jenis;
    const char* word;
    // Title of the set's first letter. The others are counted up from it, so i = 2 after 'A'
    // expects "C".
    char first;
};

class ShippedLetters : public testing::TestWithParam<ShippedSet> {};

TEST_P(ShippedLetters, AllTwentySixInOrderAndTraceable) {
    const auto& c = GetParam();
    LogRecorder log;
    LetterSet set = app::LoadLetterSet(std::string(ABJAD_ASSET_DIR) + "/letters/" + c.file);
    // Loading runs the tracing checks as well, so no warnings already means that the letters
    // passed; the loop repeats the check to name the letter that fails.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << testing::PrintToString(log.Texts());
    EXPECT_EQ(set.jenis, c.jenis);
    EXPECT_EQ(set.word, c.word);
    EXPECT_GE(set.strokeWidth, 12);
    EXPECT_LE(set.strokeWidth, 16);
    EXPECT_GT(set.guides.top, set.guides.mid);
    EXPECT_GT(set.guides.mid, set.guides.base);
    EXPECT_GT(set.guides.base, set.guides.descender);
    // Asserted because the loop below indexes 26 letters.
    ASSERT_EQ(set.letters.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        const Letter& letter = set.letters[std::size_t(i)];
        EXPECT_EQ(letter.title, std::string(1, char(c.first + i)));
        EXPECT_GE(letter.width, set.strokeWidth) << letter.title;  // l and i are one band wide
        ASSERT_FALSE(letter.strokes.empty()) << letter.title;
        EXPECT_TRUE(CheckLetter(letter, set).empty()) << letter.title << ": " << testing::PrintToString(CheckLetter(letter, set));
        for (auto& s : letter.strokes) {
            if (s.kind != StrokeKind::Arc) continue;
            EXPECT_GT(s.sweep, 0) << letter.title;
            EXPECT_LE(s.sweep, 360) << letter.title;
            // The band's inner edge has a radius of the arc's radius less half the width. With a
            // width of 14, a radius of 7 would shrink that edge to a point.
            EXPECT_GT(s.radius, set.strokeWidth / 2) << letter.title << ": an arc tighter than the band folds over itself";
        }
        // A dot, if any, comes last: the school order.
        for (std::size_t k = 0; k + 1 < letter.strokes.size(); ++k)
            EXPECT_NE(letter.strokes[k].kind, StrokeKind::Dot) << letter.title;
    }
    EXPECT_NE(set.Find(std::string(1, c.first)), nullptr);
}

// The generated names are chosen by the first letter: 'A' gives "capitals" and anything else
// "small". A third set would need its own name here, since gtest requires them to be unique.
INSTANTIATE_TEST_SUITE_P(Sets, ShippedLetters,
                         testing::Values(ShippedSet{"capitals.txt", "huruf", "Besar", 'A'},
                                         ShippedSet{"small.txt", "angka", "Kecil", 'a'}),
                         [](const testing::TestParamInfo<ShippedSet>& info) { return std::string(1, info.param.first) == "A" ? std::string("capitals") : std::string("small"); });

// The strokes the school order fixes, for the letters where a mistake is easy to make.
TEST(ShippedLetterOrder, SchoolDirectionsOfKeyLetters) {
    LetterSet caps = app::LoadLetterSet(std::string(ABJAD_ASSET_DIR) + "/letters/capitals.txt");
    LetterSet small = app::LoadLetterSet(std::string(ABJAD_ASSET_DIR) + "/letters/small.txt");
    // Both counts are asserted first because Find returns null for an unknown title and the loops
    // below dereference its result directly.
    ASSERT_EQ(caps.letters.size(), 26u);
    ASSERT_EQ(small.letters.size(), 26u);
    // Round letters start on the upper right and go anticlockwise.
    for (const char* title : {"C", "G", "O", "Q", "S"}) {
        const LetterStroke& first = caps.Find(title)->strokes.at(0);
        EXPECT_EQ(first.kind, StrokeKind::Arc) << title;
        EXPECT_FALSE(first.clockwise) << title;
        // A start above 0 and up to 60 degrees lies to the right of the centre and above it, so
        // going anticlockwise leads over the top first.
        EXPECT_GT(first.startAngle, 0) << title;
        EXPECT_LE(first.startAngle, 60) << title;
    }
    for (const char* title : {"a", "c", "d", "g", "o", "q", "s"}) {
        const LetterStroke& first = small.Find(title)->strokes.at(0);
        EXPECT_EQ(first.kind, StrokeKind::Arc) << title;
        EXPECT_FALSE(first.clockwise) << title;
        EXPECT_GT(first.startAngle, 0) << title;
        // The small round letters follow the same start range as the capitals.
        EXPECT_LE(first.startAngle, 60) << title;
    }
    // e starts with its bar, left to right, then goes round anticlockwise.
    const Letter* e = small.Find("e");
    EXPECT_EQ(e->strokes.at(0).kind, StrokeKind::Line);
    EXPECT_LT(e->strokes[0].start.x, e->strokes[0].end.x);
    // The second stroke of e is its round part; at(1) throws if the letter has only its bar.
    EXPECT_FALSE(e->strokes.at(1).clockwise);
    // Straight first strokes go down (or along, for Z and z).
    for (const LetterSet* set : {&caps, &small})
        for (auto& letter : set->letters) {
            const LetterStroke& s = letter.strokes.at(0);
            // Arcs and dots are left out, as this rule is only about straight first strokes.
            if (s.kind != StrokeKind::Line) continue;
            EXPECT_GE(s.start.y, s.end.y) << letter.title;
            // A level stroke passes the check above with equal heights, so its direction has to be
            // checked by x: it must run from left to right.
            if (s.start.y == s.end.y) {
                EXPECT_LT(s.start.x, s.end.x) << letter.title;
            }
        }
    // Every letter begins at the top of its body: nothing starts below the middle of the x-height,
    // except the bar of e.
    for (auto& letter : small.letters) {
        if (letter.title != "e") {
            // Uses Start() rather than the start field, so lines and arcs are treated alike. With
            // a mid guide of 64, for example, the lowest start allowed would be 32.
            EXPECT_GE(letter.strokes.at(0).Start().y, small.guides.mid / 2) << letter.title;
        }
    }
    // i and j end with their dot.
    for (const char* title : {"i", "j"}) EXPECT_EQ(small.Find(title)->strokes.back().kind, StrokeKind::Dot) << title;
}

}  // namespace
