// The balloon game's scene builder.
#pragma once
#include "engine/core/fwd.h"

// The balloon game: four balloons, the question, counters, level dots, praise, blink and end panel.
void BuildGameBalonHurufScene(engine::Scene& scene);
