// A letter's star period from its strokes.
#include "tracing/star_period.h"

#include <cmath>

namespace app {

namespace {
// Seconds: before the first stroke, per stroke (tracing it and moving to the next start), and per
// ten stroke widths of the way the finger goes.
constexpr float kStartUp = 5, kPerStroke = 4, kPerTenWidths = 1;
}  // namespace

int StarsTimePeriod(const Letter& letter, const LetterSet& set) {
    float widths = 0;
    for (const LetterStroke& stroke : letter.strokes)
        widths += set.strokeWidth > 0 ? stroke.Length() / set.strokeWidth : 0;
    const float seconds = kStartUp + kPerStroke * static_cast<float>(letter.strokes.size()) + kPerTenWidths * widths / 10;
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace app
