// How far a finger has filled a stroke: the radial angle about an arc's centre and the reach along a line.
#pragma once
#include "engine/core/math.h"

namespace app {

// What the radial fill reads from one finger place.
struct RadialReading {
    engine::Vector2 direction;  // finger minus the stroke's centre
    float clockWiseSign = 1;    // +1 when the fill image fills clockwise
    float angleOffset = 0;      // the turn of the fill origin (0 bottom, 1 right, 2 top, 3 left)
    float angle = 0;            // degrees from the origin in the fill's direction, less the stroke's offset
};

// The radial fill's reading with the finger at `finger` round `centre`. Before the stroke's offset
// the angle lies in 0..360, so a finger just behind the origin reads nearly a whole turn.
RadialReading ReadRadialFill(engine::Vector2 centre, engine::Vector2 finger, int fillOrigin, bool clockwise,
                             float radialAngleOffset);

// A finger followed round an arc step by step from its start, so the angle never wraps round.
// The corridor of a small arc reaches past its centre, so near the centre the finger may be read
// from either side of it: `side` is its distance from the centre, negative while it is read
// across the centre (as the arc's far side seen from inside).
struct ArcFollow {
    float turned = 0;  // degrees turned from the start in the fill's direction
    float side = 0;    // signed distance from the centre, world units
    float facing = 0;  // the reading's angle, turned half round while read across the centre
};

// The next step with a reading of `angle` (as `ReadRadialFill` gives it) at `distance` from the
// centre of an arc of `radius` whose corridor reaches `reach` from its centre line (world units).
// A finger may be read across the centre only where the far side's corridor reaches it. There
// each step takes the side that asks the least jump of the finger, so one that crosses the centre
// goes on round instead of seeming to jump half a turn; the first step takes the side nearer the
// start. Leaving that part of the corridor, the finger is read on its own side, as far round as
// is nearest to `front` (degrees traced so far). While nothing is traced and the finger is behind
// the start, a reading on the start, up to `lead` degrees on (what a fresh grab may fill), wins.
ArcFollow FollowArc(const ArcFollow& last, bool first, float angle, float distance, float radius, float reach,
                    float front, float lead);

// The two ends of a line stroke's rectangle, the fill's start first: a `Vertical` stroke runs along
// its height, a `Horizontal` one along its width, both turned by `theta` radians; `flip` swaps them.
struct LineEnds {
    engine::Vector3 start, end;
};
LineEnds LinearFillEnds(engine::Vector3 centre, float theta, float width, float height, bool horizontal, bool flip);

// How far along the line from `ends.start` the finger is: its projection on the line, held between
// the ends (0 for a line of no length).
float LinearReach(const LineEnds& ends, engine::Vector2 finger);

}  // namespace app
