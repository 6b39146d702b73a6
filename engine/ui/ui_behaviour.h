// UiBehaviour: the base of the UI components a canvas walk looks at.
#pragma once
#include "engine/core/component.h"

namespace engine {

// Base of the UI components that a canvas walk looks at, so one cast tells what each one is.
class UiBehaviour : public Behaviour {
public:
    enum class Role { Canvas, Group, Mask, Graphic, Grid, Fitter, Layer };
    virtual Role uiRole() const = 0;
    UiBehaviour* AsUiBehaviour() final { return this; }
};

}  // namespace engine
