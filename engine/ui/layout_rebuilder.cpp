// LayoutRebuilder: fitters, grids and placements brought up to date.
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"

namespace engine {

namespace {
// Parents first, so a grid sees its own final size before it places its cells.
void Rebuild(GameObject& go, const Rect* parentRect) {
    // An inactive object ends the walk here, so nothing below it is sized or placed either.
    if (!go.activeInHierarchy()) return;
    Rect own;
    // Stays null for an object without a RectTransform, so its children are placed as if they had
    // no parent rectangle, just as ParentRect looks no further than the direct parent.
    const Rect* ownPtr = nullptr;
    if (RectTransform* rt = go.transform().AsRectTransform()) {
        ContentSizeFitter* fitter = nullptr;
        GridLayoutGroup* grid = nullptr;
        const auto& comps = go.components();
        for (std::size_t i = 1; i < comps.size(); ++i) {  // the transform is always the first
            UiBehaviour* ui = comps[i]->AsUiBehaviour();
            if (!ui || !ui->enabled()) continue;
            // The first enabled fitter and the first enabled grid win. The cast relies on the role
            // alone, so only a ContentSizeFitter may report Role::Fitter.
            if (ui->uiRole() == UiBehaviour::Role::Fitter && !fitter) fitter = static_cast<ContentSizeFitter*>(ui);
            if (ui->uiRole() == UiBehaviour::Role::Grid && !grid) grid = static_cast<GridLayoutGroup*>(ui);
        }
        // The fitter goes first because RectIn reads sizeDelta, and both the grid and the children
        // work from the resulting rectangle.
        if (fitter) fitter->SetLayout();
        rt->PlaceInParent(parentRect);
        own = rt->RectIn(parentRect);
        ownPtr = &own;
        if (grid) grid->SetLayout();
    }
    auto& children = go.children();
    for (std::size_t i = 0; i < children.size(); ++i) Rebuild(*children[i], ownPtr);
}

// Leaves the root itself alone: callers place it and run its layouts first, since its rectangle is
// what the children are measured against.
void RebuildChildren(GameObject& go) {
    RectTransform* rt = go.transform().AsRectTransform();
    Rect own = rt ? rt->rect() : Rect{};
    for (auto& child : go.children()) Rebuild(*child, rt ? &own : nullptr);
}
}  // namespace

void LayoutRebuilder::ForceRebuildAll() {
    const Camera* camera = UiService::MainCamera();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        GameObject& root = canvas->gameObject();
        GameObject* p = root.parent();
        if (p && dynamic_cast<RectTransform*>(&p->transform())) continue;  // rebuilt with its parent tree
        canvas->PlaceInWorld(camera);
        // RebuildChildren starts below the root, so the root's own grid has to run here.
        if (auto* g = root.GetComponent<GridLayoutGroup>(); g && g->enabled()) g->SetLayout();
        RebuildChildren(root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject& root) {
    // Ancestors are placed along with the root. A fitter that then changes sizeDelta needs no
    // second placement, because PlaceInParent does not read it.
    if (auto* rt = dynamic_cast<RectTransform*>(&root.transform())) rt->UpdatePlacement();
    if (auto* f = root.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout();
    if (auto* g = root.GetComponent<GridLayoutGroup>(); g && g->enabled()) g->SetLayout();
    RebuildChildren(root);
}

}  // namespace engine
