// ContentSizeFitter: sizing a rectangle to its layout group.
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Copies the grid's preferred size onto the rectangle for each axis set to PreferredSize, and does
// nothing without both a RectTransform and a grid.
void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    auto* grid = GetComponent<GridLayoutGroup>();
    if (!rt || !grid) return;
    // Read once, before the width changes, because a flexible grid derives its columns from that
    // width.
    Vector2 size = grid->preferredSize();
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(true, size.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(false, size.y);
}

}  // namespace engine
