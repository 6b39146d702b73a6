// Where letter units land on the screen: canvas units about the centre of a letter's box.
#pragma once
#include "engine/core/math.h"
#include "tracing/letter_data.h"

namespace app {

struct LetterFrame {
    float scale = 1;                  // canvas units a letter unit
    engine::Vector2 centre;           // the letter-unit point at the box's centre

    engine::Vector2 ToCanvas(LetterPoint p) const { return {(p.x - centre.x) * scale, (p.y - centre.y) * scale}; }
    float Length(float letterUnits) const { return letterUnits * scale; }
};

// The box a letter of the set is drawn in: its own width, and from the top line down to the
// baseline, or to the descender line when some letter of the set reaches below the baseline.
struct LetterBox {
    float left = 0, right = 0, bottom = 0, top = 0;  // letter units
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};
LetterBox BoxOf(const Letter& letter, const LetterSet& set);

// Canvas units a letter unit, so the set's box fits `maxHeight` and is never taller than `capHeight`
// for 100 letter units.
float LetterScale(const LetterSet& set, float maxHeight, float capHeight);

LetterFrame FrameOf(const Letter& letter, const LetterSet& set, float scale);

}  // namespace app
