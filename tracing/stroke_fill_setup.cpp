// Stroke geometry for the three fill methods of the tracing engine.
#include "tracing/stroke_fill_setup.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using FillMethod = TracingPackage::Path::FillMethod;

constexpr float kRadToDeg = 57.29578f;
// A stroke whose end lies under earlier paint is done this many stroke widths before that paint.
constexpr float kFinishShort = 0.35f;
// Start colliders, in stroke widths: as generous as the stroke allows, never tighter than kStartLeast.
constexpr float kStartReach = 1.3f, kStartLeast = 0.7f;
// Degrees between the fill origin and the nearest edge of an arc's start collider.
constexpr float kOriginClearance = 4;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

}  // namespace

float OriginDirection(int fillOrigin) {
    static constexpr float kDirections[4] = {270, 0, 90, 180};  // bottom, right, top, left
    return kDirections[std::clamp(fillOrigin, 0, 3)];
}

engine::Vector2 ToLocal(engine::Vector2 point, engine::Vector2 position, float rotation) {
    float r = -rotation / kRadToDeg;
    engine::Vector2 d = point - position;
    return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

StrokeFillSetup SetUpStrokeFill(const LetterStroke& stroke, const LetterFrame& frame, float width, float startReach,
                                float hiddenEnd) {
    StrokeFillSetup s;
    const float startRadius = startReach > 0 ? startReach : kStartReach * width;
    // How much of the stroke's length (canvas units) may be left when it counts as traced.
    auto leftOver = [&](float length) {
        float left = std::min((1 - kFollowedShare) * length, startRadius);
        if (hiddenEnd > 0) left = std::max(left, kFinishShort * width + hiddenEnd);
        return std::clamp(left, 0.0f, length * 0.5f);
    };
    const engine::Vector2 start = frame.ToCanvas(stroke.Start());
    switch (stroke.kind) {
    case StrokeKind::Line: {
        // A rectangle along the line, its top end (the fill's start) a half width before the
        // line's start, so the vertical fill's front is where the finger is.
        const engine::Vector2 end = frame.ToCanvas(stroke.End());
        const float length = engine::Vector2::Distance(start, end);
        s.method = FillMethod::Linear;
        s.position = (start + end) * 0.5f;
        engine::Vector2 up = start - s.position;
        s.rotation = length > 0 ? std::atan2(-up.x, up.y) * kRadToDeg : 0;
        s.size = {width, length + width};
        s.completeOffset = std::min(0.97f, (length + width * 0.5f - leftOver(length)) / (length + width));
        s.startLocal = {0, length / 2};
        s.startRadius = startRadius;
        break;
    }
    case StrokeKind::Arc: {
        s.method = FillMethod::Radial;
        s.position = frame.ToCanvas(stroke.centre);
        s.radius = frame.Length(stroke.radius);
        s.sweep = std::clamp(stroke.sweep, 0.0f, 360.0f);
        s.size = {2 * s.radius + width, 2 * s.radius + width};
        s.clockwise = stroke.clockwise;
        // The origin before the start in the fill's direction, so the traced range is measured
        // from 0 up and stays below 360; and far enough before it that no point of the start
        // collider lies behind the origin, where the angle would wrap round to nearly 360.
        auto behind = [&](float reach) {
            return s.radius > 0 ? std::asin(std::min(1.0f, reach / s.radius)) * kRadToDeg : 90.0f;
        };
        const float least = kOriginClearance + behind(kStartLeast * width);
        float best = 720;
        for (int origin = 0; origin < 4; ++origin) {
            float ahead = s.clockwise ? Wrap360(OriginDirection(origin) - stroke.startAngle)
                                      : Wrap360(stroke.startAngle - OriginDirection(origin));
            if (ahead >= 359.99f) ahead = 0;
            if (ahead < least) ahead += 360;
            if (ahead < best) {
                best = ahead;
                s.fillOrigin = origin;
            }
        }
        best = Wrap360(best);
        s.radialAngleOffset = best;
        s.fillRotation = s.clockwise ? -best : best;
        // The engine follows the angle step by step, so it never wraps and the start collider
        // may be as generous as the corridor.
        const float arcLength = s.radius * s.sweep / kRadToDeg;
        float finish = s.radius > 0 ? s.sweep - leftOver(arcLength) / s.radius * kRadToDeg : s.sweep;
        s.completeOffset = finish / 360;
        s.startLocal = start - s.position;
        s.startRadius = startRadius;
        break;
    }
    case StrokeKind::Dot:
        s.method = FillMethod::Point;
        s.position = start;
        s.size = {width * 1.5f, width * 1.5f};
        s.completeOffset = 1;
        s.startLocal = {};
        s.startRadius = startRadius;
        break;
    }
    return s;
}

}  // namespace app
