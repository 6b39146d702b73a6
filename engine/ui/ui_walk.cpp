// Walking a canvas: alpha, masks and raycast gating from the tree above.
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clip.h"

namespace engine {

namespace {

using Visitor = std::function<void(const UiNode&, const UiWalkState&)>;

// Walks one canvas depth first and hands each active object to a visitor together with what its
// ancestors add up to. WalkCanvas places the canvas and seeds the state from the groups above it;
// Walker then folds in each object's own components, rectangle and mask before the visit, and
// passes the result to the children. The state travels by value, so a branch cannot affect its
// siblings, while the graphics share one stack. Masks are kept as upright world rectangles, so a
// turned mask clips to its bounding box.
Rect WorldBounds(const RectTransform& rt, const Affine2D& m) {
    std::array<Vector3, 4> local;
    rt.GetLocalCorners(local);
    // The bounds start inside out, so the first corner replaces both of them.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : local) {
        Vector3 w = m.Apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Rect::MinMax(lo, hi);
}

class Walker {
public:
    explicit Walker(const Visitor& visit) : visit_(visit) {}

    // Takes the parent's state as its own copy and turns it into this object's state. Until the
    // rectangle step below, state.rect and state.hasRect still describe the parent.
    void Visit(GameObject& go, UiWalkState state, bool isRoot) {
        if (!go.activeInHierarchy()) return;
        RectTransform* rt = go.transform().AsRectTransform();
        // One pass over the components (the transform is always the first) sorts out the UI ones.
        std::size_t mark = graphics_.size();
        bool hasMask = false, isLayer = false;
        const auto& comps = go.components();
        for (std::size_t i = 1; i < comps.size(); ++i) {
            UiBehaviour* ui = comps[i]->AsUiBehaviour();
            if (!ui || !ui->enabled()) continue;
            switch (ui->uiRole()) {
            case UiBehaviour::Role::Canvas:
                if (!isRoot && static_cast<Canvas*>(ui)->overrideSorting) {
                    // Drops the graphics this object pushed before its canvas component was
                    // reached, leaving the stack as the caller had it.
                    graphics_.resize(mark);
                    return;  // drawn on its own
                }
                break;
            case UiBehaviour::Role::Group: {
                auto* g = static_cast<CanvasGroup*>(ui);
                // The reset has to come before the group's own values are applied: under a parent
                // alpha of 0.5, a group with alpha 0.8 ends at 0.8 when it ignores parents and at
                // 0.4 when it does not.
                if (g->ignoreParentGroups) state.alpha = 1, state.blocksRaycasts = true, state.interactable = true;
                state.alpha *= g->alpha;
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
                state.interactable = state.interactable && g->interactable;
                break;
            }
            case UiBehaviour::Role::Mask: hasMask = true; break;
            case UiBehaviour::Role::Graphic: graphics_.push_back(static_cast<Graphic*>(ui)); break;
            case UiBehaviour::Role::Layer: isLayer = true; break;
            case UiBehaviour::Role::Grid:
            case UiBehaviour::Role::Fitter: break;
            }
        }
        if (!isRoot) {
            const Rect* parentRect = state.hasRect ? &state.rect : nullptr;
            if (rt) {
                // Placement comes before localMatrix() is read below, so the world matrix includes
                // it.
                rt->PlaceInParent(parentRect);
                state.rect = rt->RectIn(parentRect);
            }
            state.world = state.world * go.transform().localMatrix();
        } else if (rt) {
            state.rect = rt->rect();
        }
        state.hasRect = rt != nullptr;
        // Only the outermost layer object starts a layer; one nested inside it is drawn into the
        // layer already open.
        const bool startsLayer = isLayer && rt && !state.layer;
        if (startsLayer) {
            state.layer = &go;
            state.clippedInLayer = false;
        }
        Rect mask;
        if (hasMask && rt) {
            mask = WorldBounds(*rt, state.world);
            // A nested mask can only narrow the clip: x from 0 to 10 met by 6 to 20 leaves 6 to
            // 10.
            state.clip = state.clipped ? Intersect(state.clip, mask) : mask;
            state.clipped = true;
            // Masks below the layer's first object are also gathered separately, because commands
            // inside the layer are cut by clipInLayer while the layer's holder is cut by clip.
            if (state.layer && !startsLayer) {
                state.clipInLayer = state.clippedInLayer ? Intersect(state.clipInLayer, mask) : mask;
                state.clippedInLayer = true;
            }
        }
        // The span points into the shared stack, so a visitor must not keep it: visiting the
        // children overwrites the entries and may move the storage.
        visit_(UiNode{go, rt, std::span<Graphic* const>(graphics_.data() + mark, graphics_.size() - mark)}, state);
        graphics_.resize(mark);
        // The first object of a layer lies inside its own rectangle: its mask cuts only what is
        // below it (cut again where the layer moves, its own picture would come out different).
        if (startsLayer && hasMask) {
            state.clipInLayer = mask;
            state.clippedInLayer = true;
        }
        auto& children = go.children();
        for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], state, false);
    }

private:
    const Visitor& visit_;
    std::vector<Graphic*> graphics_;  // a stack: the graphics of the object being visited
};

}  // namespace

// Places the canvas first and reads its matrix afterwards, since the whole walk multiplies down
// from that matrix.
void WalkCanvas(Canvas& canvas, const Camera* camera, const Visitor& visit) {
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
        // Asked of the parent, not of the canvas object, because Visit applies the root's own
        // group. Counting a root alpha of 0.5 in both places would give 0.25.
        state.alpha = CanvasGroup::AlphaAt(*p);
        state.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*p);
        state.interactable = CanvasGroup::InteractableAt(*p);
    }
    state.world = root.transform().localToWorldMatrix();
    Walker(visit).Visit(root, state, true);
}

}  // namespace engine
