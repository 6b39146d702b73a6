// The fill a finger reads on arcs and lines, and the strokes of both letter sets against it: the
// measured fill is the finger's progress along the stroke, the fill image's front is where the
// finger is, and every stroke can finish before its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "tracing/fill_measure.h"
#include "tracing/letter_frame.h"
#include "tracing/letter_library.h"
#include "tracing/letter_pictures.h"
#include "tracing/stroke_fill_setup.h"

namespace {

using app::LetterStroke;
using app::StrokeFillSetup;
using engine::Vector2;
using FillMethod = TracingPackage::Path::FillMethod;

constexpr float kDeg = 57.29578f;

Vector2 Turn(Vector2 v, float degrees) {
    float r = degrees / kDeg;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

float Wrap(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360 : d;
}

// The fill the engine reads from a finger, as a share of a whole turn (radial) or of the
// stroke's rectangle (linear).
float RadialFill(const StrokeFillSetup& s, Vector2 finger) {
    return app::ReadRadialFill(s.position, finger, s.fillOrigin, s.clockwise, s.radialAngleOffset).angle / 360;
}

float LinearFill(const StrokeFillSetup& s, Vector2 finger) {
    // A `Vertical` stroke that is not flipped: its rectangle runs along its height, turned from up.
    const app::LineEnds ends = app::LinearFillEnds({s.position.x, s.position.y, 0}, (s.rotation - 90) / kDeg, s.size.x,
                                                   s.size.y, false, false);
    return app::LinearReach(ends, finger) / s.size.y;
}

Vector2 Polar(float degrees, float distance) { return Turn({distance, 0}, degrees); }

LetterStroke Arc(float startAngle, float sweep, bool clockwise, float radius = 40) {
    LetterStroke arc;
    arc.kind = app::StrokeKind::Arc;
    arc.centre = {0, 0};
    arc.radius = radius;
    arc.startAngle = startAngle;
    arc.sweep = sweep;
    arc.clockwise = clockwise;
    return arc;
}

// A bowl of radius 40 and width 14 about the origin, as in the small letters: where a child's
// finger is (its direction from the centre and its distance) and the fill it reads.
TEST(FillMeasure, AFingerRoundAnArcReadsTheShareOfATurnItHasGone) {
    struct Case {
        const char* name;
        LetterStroke arc;
        float fingerDegrees, fingerDistance;
        float fill;
    } cases[] = {
        // c: from 40 degrees anticlockwise, 280 degrees round.
        {"c on its start", Arc(40, 280, false), 40, 40, 0},
        {"c an eighth round", Arc(40, 280, false), 85, 40, 0.125f},
        {"c at the top left", Arc(40, 280, false), 130, 40, 0.25f},
        {"c halfway round", Arc(40, 280, false), 220, 40, 0.5f},
        {"c at its end", Arc(40, 280, false), 320, 40, 280 / 360.0f},
        {"c near the centre", Arc(40, 280, false), 130, 12, 0.25f},
        {"c outside the bowl", Arc(40, 280, false), 130, 55, 0.25f},
        {"c a little behind the start", Arc(40, 280, false), 35, 40, -5 / 360.0f},
        // b: the bowl from 135 degrees clockwise, 270 degrees round.
        {"b on its start", Arc(135, 270, true), 135, 40, 0},
        {"b over the top", Arc(135, 270, true), 45, 40, 0.25f},
        {"b at the right", Arc(135, 270, true), 0, 40, 0.375f},
        {"b at the bottom", Arc(135, 270, true), 270, 40, 0.625f},
        {"b a little behind the start", Arc(135, 270, true), 140, 40, -5 / 360.0f},
        // o: a whole turn from the top, anticlockwise. One reading cannot tell three quarters
        // round from a quarter behind the start; the engine follows the turn step by step.
        {"o on its start", Arc(90, 360, false), 90, 40, 0},
        {"o a quarter round", Arc(90, 360, false), 180, 40, 0.25f},
        {"o three quarters round", Arc(90, 360, false), 0, 40, -0.25f},
        {"o nearly closed", Arc(80, 360, false), 70, 40, -10 / 360.0f},
    };
    const app::LetterFrame unit{1, {0, 0}};
    for (const Case& c : cases) {
        const StrokeFillSetup s = app::SetUpStrokeFill(c.arc, unit, 14);
        EXPECT_NEAR(RadialFill(s, Polar(c.fingerDegrees, c.fingerDistance)), c.fill, 1e-4f) << c.name;
    }
}

// A stem 60 long from (0, 0) straight down, width 14: its fill runs over a rectangle 74 long
// whose top is half a width above the stem's start.
TEST(FillMeasure, AFingerAlongALineReadsHowFarDownTheStemItIs) {
    struct Case {
        const char* name;
        Vector2 finger;
        float fill;
    } cases[] = {
        {"on the start", {0, 0}, 7 / 74.0f},
        {"halfway", {0, -30}, 0.5f},
        {"beside the stem, halfway", {10, -30}, 0.5f},
        {"on the end", {0, -60}, 67 / 74.0f},
        {"above the rectangle", {0, 20}, 0},
        {"below the rectangle", {0, -100}, 1},
    };
    LetterStroke stem;
    stem.kind = app::StrokeKind::Line;
    stem.start = {0, 0};
    stem.end = {0, -60};
    const StrokeFillSetup s = app::SetUpStrokeFill(stem, app::LetterFrame{1, {0, 0}}, 14);
    for (const Case& c : cases) EXPECT_NEAR(LinearFill(s, c.finger), c.fill, 1e-4f) << c.name;
}

// A finger's way round a small arc, as t's foot: radius 14 and width 14, from 0 degrees
// anticlockwise, 150 degrees round, with a corridor reaching 22.4 from the centre line, so it
// reaches 8.4 past the centre. Each point is the finger's direction from the centre and its
// distance; the fill follows it as far as it went (no limit on its pace here).
float TurnedAlong(const std::vector<Vector2>& way) {
    const LetterStroke foot = Arc(0, 150, false, 14);
    const StrokeFillSetup s = app::SetUpStrokeFill(foot, app::LetterFrame{1, {0, 0}}, 14);
    app::ArcFollow follow;
    float front = 0;
    for (std::size_t i = 0; i < way.size(); ++i) {
        const Vector2 p = way[i];
        const float angle = app::ReadRadialFill(s.position, p, s.fillOrigin, s.clockwise, s.radialAngleOffset).angle;
        follow = app::FollowArc(follow, i == 0, angle, p.magnitude(), 14, 22.4f, front, 28.6f);
        front = std::clamp(follow.turned, 0.0f, 360.0f);
    }
    return follow.turned;
}

// Points from `from` to `to` degrees round, `side(t)` from the centre (negative: past it).
std::vector<Vector2> Round(float from, float to, float (*side)(float)) {
    std::vector<Vector2> out;
    for (int k = 0; k <= 60; ++k) {
        const float t = k / 60.0f;
        out.push_back(Polar(from + (to - from) * t, side(t)));
    }
    return out;
}

std::vector<Vector2> Straight(Vector2 a, Vector2 b) {
    std::vector<Vector2> out;
    for (int k = 0; k <= 40; ++k) out.push_back(a + (b - a) * (k / 40.0f));
    return out;
}

std::vector<Vector2> Join(std::vector<Vector2> a, const std::vector<Vector2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FillMeasure, AFingerIsFollowedRoundASmallArcWhicheverSideOfTheCentreItIs) {
    struct Case {
        const char* name;
        std::vector<Vector2> way;
        float turned;  // degrees, within 1
    } cases[] = {
        {"on the centre line", Round(0, 150, [](float) { return 14.0f; }), 150},
        {"outside, far off", Round(0, 150, [](float) { return 34.0f; }), 150},
        {"inward, near the centre", Round(0, 150, [](float) { return 1.0f; }), 150},
        // Shifted further in than the radius: the finger goes round past the centre, mirrored.
        {"inward past the centre", Round(0, 150, [](float) { return -3.0f; }), 150},
        {"drifting in past the centre and out",
         Round(0, 150, [](float t) { return 14 - 20 * std::sin(3.14159f * t); }), 150},
        // Grabbed from behind the start (the way on from an earlier stroke), then straight in past
        // the centre and round there: read from the start.
        {"from behind the start, in past the centre", Join(Straight(Polar(-100, 14), Polar(180, 3)),
                                                           Round(0, 150, [](float) { return -3.0f; })), 150},
        // Coming on from the stroke before beside the centre, then shifted in past it so far that
        // it goes round close to the centre on the far side (s at its turn): read from the start.
        {"from behind the start, beside the centre, round just past it",
         Join(Straight(Polar(-80, 9), Polar(-170, 1)), Round(0, 150, [](float) { return -1.0f; })), 150},
        // The same way in, then round the wrong way: never read as gone on.
        {"from behind the start, beside the centre, round the wrong way",
         Join(Straight(Polar(-80, 9), Polar(-170, 1)), Round(0, -150, [](float) { return -1.0f; })), -150},
        {"backwards", Round(0, -150, [](float) { return 14.0f; }), -150},
        {"backwards past the centre", Round(0, -150, [](float) { return -3.0f; }), -150},
        // Straight through the centre is no turn. Just beside it the finger is read as one going
        // round close to the centre: ahead on the arc's side of it, behind on the other.
        {"straight through the centre", Straight(Polar(0, 14), Polar(180, 14)), -180},
        {"across, just beside the centre", Straight(Polar(0, 14), Polar(180, 14) + Vector2{0, 1}), 176},
        {"across, on the other side", Straight(Polar(0, 14), Polar(180, 14) + Vector2{0, -1}), -176},
    };
    for (const Case& c : cases) EXPECT_NEAR(TurnedAlong(c.way), c.turned, 1) << c.name;
}

struct StrokeCase {
    std::string name;
    LetterStroke stroke;
    float width;
    app::LetterFrame frame;
};

std::vector<StrokeCase> AllStrokes() {
    std::vector<StrokeCase> out;
    for (const char* file : {app::kCapitalLetters, app::kSmallLetters}) {
        const app::LetterSet& set = app::LetterSetFile(file);
        float scale = app::LetterScale(set, 760, 660);
        for (const app::Letter& letter : set.letters) {
            app::LetterFrame frame = app::FrameOf(letter, set, scale);
            for (const LetterStroke& s : letter.strokes)
                out.push_back({letter.title + "-" + set.word + " Path-" + std::to_string(s.from) + "-" + std::to_string(s.to),
                               s, frame.Length(set.strokeWidth), frame});
        }
    }
    // Arcs from every quarter, both ways, and whole circles; lines in eight directions.
    app::LetterFrame unit{1, {0, 0}};
    for (float start : {0.0f, 10.0f, 30.0f, 89.0f, 90.0f, 135.0f, 200.0f, 271.0f, 350.0f})
        for (bool cw : {false, true})
            for (float sweep : {90.0f, 180.0f, 300.0f, 360.0f})
                out.push_back({"arc from " + std::to_string(start) + (cw ? " cw " : " ccw ") + std::to_string(sweep),
                               Arc(start, sweep, cw), 14, unit});
    for (int k = 0; k < 8; ++k) {
        LetterStroke line;
        line.kind = app::StrokeKind::Line;
        line.start = {0, 0};
        line.end = {60 * std::cos(k * 45 / kDeg), 60 * std::sin(k * 45 / kDeg)};
        out.push_back({"line at " + std::to_string(k * 45), line, 14, unit});
    }
    return out;
}

TEST(LetterFillSetup, TheFillFollowsTheFingerAndFinishesBeforeTheEnd) {
    engine::Engine engine;  // the letter files are read through it
    auto cases = AllStrokes();
    ASSERT_GT(cases.size(), 150u);
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeFillSetup s = app::SetUpStrokeFill(c.stroke, c.frame, c.width);
        auto at = [&](float t) { return c.frame.ToCanvas(c.stroke.PointAt(t)); };
        EXPECT_LT(Vector2::Distance(s.position + Turn(s.startLocal, s.rotation), at(0)), 0.01f);
        EXPECT_GE(s.startRadius, 0.7f * c.width - 1e-3f);
        switch (c.stroke.kind) {
        case app::StrokeKind::Arc: {
            ASSERT_EQ(s.method, FillMethod::Radial);
            EXPECT_EQ(s.clockwise, c.stroke.clockwise);
            EXPECT_LT(s.completeOffset, s.sweep / 360);
            // At least 70% of the way round, or within half a width of the end of a short arc.
            EXPECT_GE(s.completeOffset * 360, std::min(0.7f * s.sweep, s.sweep - 0.5f * c.width / s.radius * kDeg));
            EXPECT_NEAR(s.size.x, s.size.y, 1e-4f);
            // The turned fill origin is on the start.
            float origin = Wrap(app::OriginDirection(s.fillOrigin) + s.fillRotation);
            EXPECT_NEAR(std::min(Wrap(origin - c.stroke.startAngle), 360 - Wrap(origin - c.stroke.startAngle)), 0, 0.01f);
            float finish = s.completeOffset * 360;
            for (int i = 0; i <= 200; ++i) {
                float travelled = s.sweep * i / 200;
                if (travelled > finish + 3) break;
                Vector2 finger = at(travelled / s.sweep);
                float angle = RadialFill(s, finger) * 360;
                // Up to a whole turn: the engine follows the angle step by step, past its wrap.
                const float off = Wrap(angle - travelled);
                ASSERT_NEAR(std::min(off, 360 - off), 0, 0.05f) << "at " << travelled << " degrees along";
                // The image fills from its turned origin in its direction: its front is the finger.
                float front = origin + (s.clockwise ? -1 : 1) * angle;
                Vector2 d = finger - s.position;
                float toward = std::atan2(d.y, d.x) * kDeg;
                float miss = Wrap(front - toward);
                ASSERT_NEAR(std::min(miss, 360 - miss), 0, 0.05f);
            }
            // Round the start, as far as the arc's centre allows, every point lies within a quarter
            // turn of it, ahead or behind (the engine reads a first angle near 360 as just behind).
            const float reach = std::min(s.startRadius, 0.7f * s.radius);
            for (int i = 0; i < 64; ++i) {
                Vector2 p = at(0) + Turn({reach, 0}, i * 360.0f / 64);
                float angle = RadialFill(s, p) * 360;
                EXPECT_TRUE(angle < 90 || angle > 270) << "edge point " << i << " measures " << angle;
            }
            break;
        }
        case app::StrokeKind::Line: {
            ASSERT_EQ(s.method, FillMethod::Linear);
            const float length = c.frame.Length(c.stroke.Length());
            EXPECT_NEAR(s.size.y, length + c.width, 1e-3f);
            for (int i = 0; i <= 50; ++i) {
                float t = i / 50.0f;
                Vector2 finger = at(t);
                float fill = LinearFill(s, finger);
                // The vertical fill from the turned top end: its front is the finger.
                Vector2 front = s.position + Turn({0, s.size.y / 2 - fill * s.size.y}, s.rotation);
                ASSERT_LT(Vector2::Distance(front, finger), 0.01f) << "at " << t;
            }
            // Done once nine tenths are followed (a little less), and not at 85 %.
            EXPECT_GE(LinearFill(s, at(0.9f)), s.completeOffset);
            EXPECT_LT(LinearFill(s, at(0.85f)), s.completeOffset);
            break;
        }
        case app::StrokeKind::Dot:
            EXPECT_EQ(s.method, FillMethod::Point);
            EXPECT_LE(s.completeOffset, 1);
            break;
        }
    }
}

TEST(LetterPictures, AnArcPictureBeginsAtItsFillOriginAndTurnsItsWay) {
    struct Case {
        int origin;
        bool clockwise;
        const char* move;  // where the path starts in a 100 x 100 picture of radius 43, width 14
        const char* arc;   // large-arc and sweep flags
    } cases[] = {
        {0, true, "M 50.00 93.00", " 0 1 "},
        {1, false, "M 93.00 50.00", " 0 0 "},
        {2, true, "M 50.00 7.00", " 0 1 "},
        {3, false, "M 7.00 50.00", " 0 0 "},
    };
    for (const Case& c : cases) {
        std::string svg = app::LetterPictures::SectorSvg(43, 14, 120, c.origin, c.clockwise);
        EXPECT_NE(svg.find(c.move), std::string::npos) << svg;
        EXPECT_NE(svg.find(std::string(c.arc)), std::string::npos) << svg;
        EXPECT_NE(svg.find("width=\"100\" height=\"100\""), std::string::npos) << svg;
    }
    EXPECT_NE(app::LetterPictures::SectorSvg(43, 14, 360, 0, true).find("<circle"), std::string::npos);
    EXPECT_NE(app::LetterPictures::CapsuleSvg(92, 600).find("rx=\"46"), std::string::npos);
}

}  // namespace
