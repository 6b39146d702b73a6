// CreditsController: the credits screen.
#pragma once
#include "engine/core/component.h"

// The credits screen: quiet on start, back to the menu by button or back key.
class CreditsController : public engine::Behaviour {
public:
    void BackPress();

protected:
    void Start() override;
    void Update() override;
};
