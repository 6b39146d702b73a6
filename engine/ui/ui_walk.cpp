#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clip.h"

namespace engine {

namespace {

Rect WorldBounds(const RectTransform& rt) {
    std::array<Vector3, 4> local;
    rt.GetLocalCorners(local);
    Affine2D m = rt.localToWorldMatrix();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : local) {
        Vector3 w = m.Apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect::MinMax(lo, hi);
}

void Apply(GameObject& go, UiWalkState& state) {
    for (auto& c : go.components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
            if (g->ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true, state.interactable = true;
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            state.interactable = state.interactable && g->interactable;
        } else if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && m->enabled()) {
            if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) {
                Rect r = WorldBounds(*rt);
                state.clip = state.clipped ? Intersect(state.clip, r) : r;
                state.clipped = true;
            }
        }
    }
}

void Visit(GameObject& go, UiWalkState state, bool isRoot,
           const std::function<void(GameObject&, const UiWalkState&)>& visit) {
    if (!go.activeInHierarchy()) return;
    if (!isRoot) {
        if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
        if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) rt->PlaceInParent();
    }
    Apply(go, state);
    visit(go, state);
    auto& children = go.children();
    for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], state, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const Camera* camera, const std::function<void(GameObject&, const UiWalkState&)>& visit) {
    GameObject& root = canvas.gameObject();
    UiWalkState state;
    GameObject* p = root.parent();
    if (p && dynamic_cast<RectTransform*>(&p->transform())) {
        // A canvas that sorts on its own inside another UI tree keeps its place there.
        if (auto* rt = dynamic_cast<RectTransform*>(&root.transform())) rt->UpdatePlacement();
    } else {
        canvas.PlaceInWorld(camera);
    }
    if (p) {
        state.alpha = CanvasGroup::AlphaAt(*p);
        state.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*p);
        state.interactable = CanvasGroup::InteractableAt(*p);
    }
    Visit(root, state, true, visit);
}

}  // namespace engine
