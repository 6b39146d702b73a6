#pragma once
#include "engine/core/component.h"

namespace engine {

// Fades and gates a whole UI subtree; nested groups multiply their alpha.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
