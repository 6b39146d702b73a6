// Logo2: a splash that leaves through the canvas-fade loader (no scene uses it yet).
#pragma once
#include <string>

#include "engine/core/component.h"

// Splash screen that leaves through the canvas-fade loader.
class Logo2 : public engine::Behaviour {
public:
    Logo2();

    float sleepTime = 5;
    std::string nextSceneName;

    void LoadScene();

protected:
    void Start() override;
};
