#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Parents first, so a grid sees its own final size before it places its cells.
void Rebuild(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) {
        if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout();
        rt->PlaceInParent();
        if (auto* g = go.GetComponent<GridLayoutGroup>(); g && g->enabled()) g->SetLayout();
    }
    auto& children = go.children();
    for (std::size_t i = 0; i < children.size(); ++i) Rebuild(*children[i]);
}
}  // namespace

void LayoutRebuilder::ForceRebuildAll() {
    const Camera* camera = Camera::main();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        GameObject& root = canvas->gameObject();
        GameObject* p = root.parent();
        if (p && dynamic_cast<RectTransform*>(&p->transform())) continue;  // rebuilt with its parent tree
        canvas->PlaceInWorld(camera);
        for (auto& child : root.children()) Rebuild(*child);
        if (auto* g = root.GetComponent<GridLayoutGroup>(); g && g->enabled()) {
            g->SetLayout();
            for (auto& child : root.children()) Rebuild(*child);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject& root) {
    if (auto* rt = dynamic_cast<RectTransform*>(&root.transform())) rt->UpdatePlacement();
    if (auto* f = root.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->SetLayout();
    if (auto* g = root.GetComponent<GridLayoutGroup>(); g && g->enabled()) g->SetLayout();
    for (auto& child : root.children()) Rebuild(*child);
}

}  // namespace engine
