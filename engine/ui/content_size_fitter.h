#pragma once
#include "engine/core/component.h"

namespace engine {

// Sizes its rectangle to the layout group on the same object, along the axes asked for.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

}  // namespace engine
