// How one stroke of the letter data becomes a stroke the tracing engine can fill: where its object
// sits and how it is turned, which fill it uses, and how far it must be traced.
#pragma once
#include "engine/core/math.h"
#include "tracing/letter_data.h"
#include "tracing/letter_frame.h"
#include "tracing/path.h"

namespace app {

// A stroke counts as traced once the finger has followed this share of it (nine tenths, less what
// the fill may lag behind a finger) and is near its end: a child who stops a little short, or
// traces a little beside or inside the guide, is done.
inline constexpr float kFollowedShare = 0.87f;

struct StrokeFillSetup {
    TracingPackage::Path::FillMethod method = TracingPackage::Path::FillMethod::Linear;
    engine::Vector2 position;  // the stroke object, canvas units in the letter's frame
    float rotation = 0;        // the stroke object's turn, degrees anticlockwise
    engine::Vector2 size;      // the stroke object's rectangle (and its fill image's)
    float completeOffset = 0.85f;
    engine::Vector2 startLocal;  // the start point in the stroke object's own frame
    float startRadius = 0;       // the start collider's radius

    // Radial strokes: the fill image's origin (0 bottom, 1 right, 2 top, 3 left), its direction,
    // its turn inside the stroke object, and the angle of the start from the unturned origin.
    int fillOrigin = 0;
    bool clockwise = true;
    float fillRotation = 0;
    float radialAngleOffset = 0;
    float radius = 0, sweep = 0;  // canvas units, degrees
};

// `width` is the stroke's width in canvas units, `startReach` the start collider's radius (0: the
// default of 1.3 widths), `hiddenEnd` how much of the stroke's end lies under another stroke's
// paint (canvas units): the stroke counts as traced that much earlier.
StrokeFillSetup SetUpStrokeFill(const LetterStroke& stroke, const LetterFrame& frame, float width,
                                float startReach = 0, float hiddenEnd = 0);

// The direction of an unturned radial fill origin, degrees anticlockwise from +x.
float OriginDirection(int fillOrigin);

// A point in the frame of an object at `position` turned by `rotation` degrees.
engine::Vector2 ToLocal(engine::Vector2 point, engine::Vector2 position, float rotation);

}  // namespace app
