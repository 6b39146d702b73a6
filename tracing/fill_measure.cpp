// The fill measures the tracing engine reads the finger with.
#include "tracing/fill_measure.h"

#include <algorithm>
#include <cmath>

namespace app {

RadialReading ReadRadialFill(engine::Vector2 centre, engine::Vector2 finger, int fillOrigin, bool clockwise,
                             float radialAngleOffset) {
    RadialReading r;
    r.direction = {finger.x - centre.x, finger.y - centre.y};
    r.clockWiseSign = clockwise ? 1.0f : -1.0f;
    switch (fillOrigin) {
    case 1: r.angleOffset = 90 * r.clockWiseSign; break;
    case 2: r.angleOffset = -180; break;
    case 3: r.angleOffset = -90 * r.clockWiseSign; break;
    default: r.angleOffset = 0; break;
    }
    float angle = std::atan2(-r.clockWiseSign * r.direction.x, -r.direction.y) * 57.29578f + r.angleOffset;
    if (angle < 0) angle += 360;
    r.angle = std::clamp(angle, 0.0f, 360.0f) - radialAngleOffset;
    return r;
}

LineEnds LinearFillEnds(engine::Vector3 at, float theta, float w, float h, bool horizontal, bool flip) {
    engine::Vector3 a, b;
    if (horizontal) {
        a = {at.x - 0.5f * w * std::sin(theta), at.y - 0.5f * w * std::cos(theta), at.z};
        b = {at.x + 0.5f * w * std::sin(theta), at.y + 0.5f * w * std::cos(theta), at.z};
    } else {
        a = {at.x - 0.5f * h * std::cos(theta), at.y - 0.5f * h * std::sin(theta), at.z};
        b = {at.x + 0.5f * h * std::cos(theta), at.y + 0.5f * h * std::sin(theta), at.z};
    }
    return flip ? LineEnds{b, a} : LineEnds{a, b};
}

float LinearReach(const LineEnds& ends, engine::Vector2 finger) {
    const engine::Vector2 along{ends.end.x - ends.start.x, ends.end.y - ends.start.y};
    const float length = along.magnitude();
    if (length <= 0) return 0;
    const float reach = engine::Vector2::Dot({finger.x - ends.start.x, finger.y - ends.start.y}, along) / length;
    return std::clamp(reach, 0.0f, length);
}

}  // namespace app
