// The parental gate's panel: its question, the typed answer, the ten keys and the close button.
#pragma once
#include <functional>

#include "engine/core/game_object.h"

class ParentalGate;

namespace gate_panel {

// A dimmed panel named "ParentalGate" under `parent`, hidden, with the gate on it; every key is
// given to the gate, so it can change their places for each question. Without `onDigit` or
// `onClose` the keys and the close button go to the gate itself.
ParentalGate& Build(engine::GameObject& parent, std::function<void(int digit)> onDigit = {}, std::function<void()> onClose = {});

}  // namespace gate_panel
