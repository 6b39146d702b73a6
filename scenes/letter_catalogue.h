// The tracing catalogue of a letter set, the same whichever tracing scene makes it.
#pragma once
#include "tracing/letter_data.h"
#include "tracing/shapes_manager.h"

// The object "ShapesManager" with one record per letter of `set`: its template at the tracing
// screen's size and its spoken name. The album and the tracing screen both make it, so whichever
// catalogue is live when the tracing screen opens builds the letter the same way.
ShapesManager& BuildLetterCatalogue(const app::LetterSet& set);
