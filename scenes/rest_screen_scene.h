// The rest screen of the daily limit: a sleeping bear over everything, and the gate for a parent.
#pragma once
#include "engine/core/game_object.h"
#include "parents/daily_limit.h"

namespace rest_screen_scene {

// Builds the rest screen in the scene in front, over every other canvas.
engine::GameObject& BuildRestScreen(DailyLimit& limit);

}  // namespace rest_screen_scene
