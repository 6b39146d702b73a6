// CanvasGroup: fades and gates a whole UI subtree.
#pragma once
#include "engine/ui/ui_behaviour.h"

namespace engine {

class GameObject;

// Fades and gates a whole UI subtree; nested groups multiply their alpha.
class CanvasGroup : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Group; }

    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // Stops the groups above this one from counting.
    bool ignoreParentGroups = false;

    // What the enabled groups on the object and above it add up to.
    static float AlphaAt(const GameObject& go);
    static bool BlocksRaycastsAt(const GameObject& go);
    static bool InteractableAt(const GameObject& go);
};

}  // namespace engine
