// A colour button of the tracing screen.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

// A colour button of the tracing screen: strokes grabbed while it is current take its colour. Its
// object has a Button and an animator with the bool "RunScale" (on while selected).
class Pencil : public engine::Behaviour {
public:
    engine::Color value = engine::Color::white();

    void EnableSelection();
    void DisableSelection();

protected:
    void Start() override;
};
