// Turns a letter of the stroke data into the tracing engine's letter template.
#pragma once
#include <string>

#include "engine/core/template.h"
#include "tracing/letter_data.h"

namespace app {

// The template "<title>-<word>" ("A-Besar"): a `Shape` with its animator, "Guides" and "Track" (the
// pale letter with a dotted centre line), "Paths" with one stroke object "Path-<from>-<to>" per
// stroke (`Path`, a rectangle, "Fill", "Start", "Numbers"), "Collider" with the body colliders of
// every stroke, and "TracingHand". `scale` is canvas units a letter unit; `corridorScale` the one
// its tracing corridor is measured at (0: `scale`), for a letter drawn smaller than its set.
engine::Template LetterTemplate(const Letter& letter, const LetterSet& set, float scale, float corridorScale = 0);

// The letter object's name.
std::string LetterObjectName(const Letter& letter, const LetterSet& set);

// The corridor a finger may wander in and still trace: this many stroke widths from the centre
// line, and never less than kCorridorLeast canvas units (about 8 mm on a 6-inch phone).
inline constexpr float kLineReach = 1.5f;
inline constexpr float kArcReach = 1.6f;
inline constexpr float kCorridorLeast = 130;
// The corridor of a stroke in canvas units, `width` its stroke width there.
float CorridorReach(const LetterStroke& stroke, float width);

}  // namespace app
