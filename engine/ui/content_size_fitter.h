// ContentSizeFitter: sizes its rectangle to the layout group on the same object.
#pragma once
#include "engine/ui/ui_behaviour.h"

namespace engine {

// Sizes its rectangle to the layout group on the same object, along the axes asked for.
class ContentSizeFitter : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Fitter; }

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

}  // namespace engine
