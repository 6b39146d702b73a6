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

namespace {

float Wrap180(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

}  // namespace

ArcFollow FollowArc(const ArcFollow& last, bool first, float angle, float distance, float radius, float reach,
                    float front, float lead) {
    const float inner = reach - radius;  // how far past the centre the corridor reaches
    const bool mayCross = distance < inner;
    // Right on the centre the finger has no direction.
    if (!first && distance < 0.01f * radius) return last;
    if (first) {
        const bool across = mayCross && std::fabs(Wrap180(angle)) > 90;
        const float facing = across ? angle + 180 : angle;
        return {Wrap180(facing), across ? -distance : distance, facing};
    }
    if (!mayCross) {
        float turned = last.turned + Wrap180(angle - last.facing);
        // Read across until now: the finger's own side is half a turn from that, either way round.
        // A finger straight through the centre is half a turn either way: no turn is made.
        if (last.side < 0) {
            float ahead = Wrap180(turned - front);
            if (ahead > 179) ahead -= 360;
            turned = front + ahead;
        }
        return {turned, distance, angle};
    }
    ArcFollow best;
    float cost = -1;
    // Nothing traced yet and the finger behind the start (coming on from the stroke before).
    const bool behind = front <= 0 && last.turned < 0;
    // Just coming near the centre: the reading nearer the start.
    const bool entering = behind && std::fabs(last.side) >= inner;
    for (const bool across : {false, true}) {
        const float facing = across ? angle + 180 : angle;
        const float side = across ? -distance : distance;
        const float turn = Wrap180(facing - last.facing);
        const float sway = side - last.side, way = radius * turn / 57.29578f;
        const float c = entering ? std::fabs(last.turned + turn) : sway * sway + way * way;
        if (cost < 0 || c < cost) {
            cost = c;
            best = {last.turned + turn, side, facing};
        }
    }
    // Already near the centre, a finger still behind the start may be read either side: the side
    // that puts it on the start, no further on than a fresh grab fills, is where it arrived. A
    // finger going the wrong way round is never read there until it has gone half a turn back.
    if (behind && !entering)
        for (const bool across : {false, true}) {
            const float facing = across ? angle + 180 : angle;
            const float turned = last.turned + Wrap180(facing - last.facing);
            if (turned >= 0 && turned <= lead) return {turned, across ? -distance : distance, facing};
        }
    return best;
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
