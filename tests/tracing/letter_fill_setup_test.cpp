// The strokes of both letter sets against the tracing engine's fill formulas: the measured fill is
// the finger's progress along the stroke, the fill image's front is where the finger is, and every
// stroke can finish before its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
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

// The engine's radial fill: the angle from the unturned fill origin in the fill's direction,
// less the stroke's offset.
float RadialAngle(const StrokeFillSetup& s, Vector2 finger) {
    float sign = s.clockwise ? 1.0f : -1.0f;
    Vector2 d = finger - s.position;
    float offset = 0;
    if (s.fillOrigin == 1) offset = 90 * sign;
    if (s.fillOrigin == 2) offset = -180;
    if (s.fillOrigin == 3) offset = -90 * sign;
    float angle = std::atan2(-sign * d.x, -d.y) * kDeg + offset;
    if (angle < 0) angle += 360;
    angle = std::clamp(angle, 0.0f, 360.0f);
    return angle - s.radialAngleOffset;
}

// The engine's linear fill of a `Vertical` stroke that is not flipped (offset 90).
float LinearFill(const StrokeFillSetup& s, Vector2 finger) {
    float theta = (s.rotation - 90) / kDeg, h = s.size.y;
    Vector2 a{s.position.x - 0.5f * h * std::cos(theta), s.position.y - 0.5f * h * std::sin(theta)};
    Vector2 b{s.position.x + 0.5f * h * std::cos(theta), s.position.y + 0.5f * h * std::sin(theta)};
    finger.x = std::clamp(finger.x, std::min(a.x, b.x), std::max(a.x, b.x));
    finger.y = std::clamp(finger.y, std::min(a.y, b.y), std::max(a.y, b.y));
    return Vector2::Distance(finger, a) / Vector2::Distance(a, b);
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
            for (float sweep : {90.0f, 180.0f, 300.0f, 360.0f}) {
                LetterStroke arc;
                arc.kind = app::StrokeKind::Arc;
                arc.centre = {0, 0};
                arc.radius = 40;
                arc.startAngle = start;
                arc.sweep = sweep;
                arc.clockwise = cw;
                out.push_back({"arc from " + std::to_string(start) + (cw ? " cw " : " ccw ") + std::to_string(sweep), arc, 14,
                               unit});
            }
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
                float angle = RadialAngle(s, finger);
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
                float angle = RadialAngle(s, p);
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
            EXPECT_GE(LinearFill(s, at(1)), s.completeOffset);
            EXPECT_LT(LinearFill(s, at(1 - 0.5f * c.width / length)), s.completeOffset);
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
