// How long a letter may take for each star: its three-star period from its strokes.
#pragma once
#include "tracing/letter_data.h"

namespace app {

// Whole seconds of the letter's three-star period (two stars up to twice that): a start-up allowance,
// a share per stroke and a share of the strokes' total length in stroke widths, so a child who takes
// a calm 3 s a stroke earns three stars on a seven-stroke B as on a one-stroke l.
int StarsTimePeriod(const Letter& letter, const LetterSet& set);

}  // namespace app
