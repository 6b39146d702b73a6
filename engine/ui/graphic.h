#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Base of the drawable UI elements (Image, Text): a colour with alpha and whether it takes pointer hits.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
