// SceneStartup2: tells the ad scheduler which kind of scene started.
#pragma once
#include "engine/core/component.h"

// Tells the ad scheduler which kind of scene has started, by its name, and to hide its ads when
// the scene ends.
class SceneStartup2 : public engine::Behaviour {
public:
    void ShowAd();

protected:
    void Start() override { ShowAd(); }
    void OnDestroy() override;
};
