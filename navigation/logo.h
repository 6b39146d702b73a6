// Logo: the splash screen's timer.
#pragma once
#include <string>

#include "engine/core/component.h"

// Splash screen: waits sleepTime seconds of game time, then loads nextSceneName at once; a tap
// anywhere loads it straight away.
class Logo : public engine::Behaviour {
public:
    Logo();

    float sleepTime = 5;
    std::string nextSceneName;

    void LoadScene();

protected:
    void Start() override;
    void Update() override;

private:
    bool skipped_ = false;
};
