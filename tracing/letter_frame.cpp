// The box and scale of a letter on the screen.
#include "tracing/letter_frame.h"

#include <algorithm>

namespace app {

namespace {

// Whether any letter of the set goes down past the baseline by more than half a stroke.
bool HasDescenders(const LetterSet& set) {
    for (const Letter& letter : set.letters)
        for (const LetterStroke& stroke : letter.strokes)
            for (LetterPoint p : SampleStroke(stroke, 24))
                if (p.y < set.guides.base - set.strokeWidth * 0.5f - 1) return true;
    return false;
}

}  // namespace

LetterBox BoxOf(const Letter& letter, const LetterSet& set) {
    LetterBox box;
    box.left = 0;
    box.right = std::max(letter.width, 1.0f);
    box.top = set.guides.top;
    box.bottom = HasDescenders(set) ? set.guides.descender : set.guides.base;
    return box;
}

float LetterScale(const LetterSet& set, float maxHeight, float capHeight) {
    float height = set.guides.top - (HasDescenders(set) ? set.guides.descender : set.guides.base);
    if (height <= 0) return capHeight / 100;
    return std::min(capHeight / 100, maxHeight / height);
}

LetterFrame FrameOf(const Letter& letter, const LetterSet& set, float scale) {
    LetterBox box = BoxOf(letter, set);
    return {scale, {(box.left + box.right) / 2, (box.bottom + box.top) / 2}};
}

}  // namespace app
