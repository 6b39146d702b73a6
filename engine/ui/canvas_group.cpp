// CanvasGroup: alpha and input gating of a UI subtree.
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Backs the three static queries by walking from the object up through its parents and passing
// each enabled group to a callback that folds it into a running result. The starting values of 1
// and true mean that an object without groups is opaque and open to input.
template <typename F>
void ForEachGroup(const GameObject& go, F&& fn) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            fn(*group);
            // Acted on only after the loop over this object's groups, so other groups beside this
            // one still count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
    bool blocks = true;
    ForEachGroup(go, [&](CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

}  // namespace engine
