// GridLayoutGroup: placing the active children in equal cells.
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Arranges the active children that have a RectTransform in equal cells. The column and row counts
// come from the number of children, the constraint and, when flexible, the current width.
// preferredSize turns those counts into a size, while SetLayout writes anchors, size and position
// to each child. Both use this filtered list, so inactive children leave no gaps.
std::vector<RectTransform*> LaidOutChildren(const GameObject& go) {
    std::vector<RectTransform*> out;
    for (auto& c : go.children())
        if (c->activeSelf())
            if (auto* rt = dynamic_cast<RectTransform*>(&c->transform())) out.push_back(rt);
    return out;
}

// 0, 0.5 or 1 across (x) and down (y) for an alignment.
Vector2 AlignmentFraction(TextAnchor a) {
    // Relies on the anchors being numbered in rows of three: 5 gives column 2 and row 1, hence (1,
    // 0.5).
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Rounds up for a non-negative a: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

int GridLayoutGroup::childCount() const { return static_cast<int>(LaidOutChildren(gameObject()).size()); }

int GridLayoutGroup::columns() const {
    int n = childCount();
    int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    case Constraint::FixedRowCount: return std::max(1, CeilDiv(n, count));
    case Constraint::Flexible: {
        auto* rt = dynamic_cast<RectTransform*>(&transform());
        float width = rt ? rt->rect().width - static_cast<float>(padding.horizontal()) : 0;
        float step = cellSize.x + spacing.x;
        // A row has one gap fewer than cells, so one spacing is added to the width before
        // dividing. Width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small term
        // keeps rounding from losing an exact fit.
        int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
        return std::clamp(fit, 1, std::max(1, n));
    }
    }
    return 1;
}

int GridLayoutGroup::rows() const {
    // The fixed count is returned even when the children fill fewer rows, so preferredSize keeps
    // room for all of them.
    if (constraint == Constraint::FixedRowCount) return std::max(1, constraintCount);
    return std::max(1, CeilDiv(childCount(), columns()));
}

Vector2 GridLayoutGroup::preferredSize() const {
    int c = columns(), r = rows();
    return {static_cast<float>(padding.horizontal()) + c * cellSize.x + (c - 1) * spacing.x,
            static_cast<float>(padding.vertical()) + r * cellSize.y + (r - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    int cols = columns();
    int rowCount = rows();
    // With a fixed row count the cells still fill row by row; the row count caps how many rows show.
    if (constraint == Constraint::FixedRowCount) cols = std::max(1, CeilDiv(static_cast<int>(children.size()), rowCount));
    // Alignment measures only occupied columns: two children in a four-column grid are centred as
    // a block two cells wide.
    int usedCols = std::min(cols, static_cast<int>(children.size()));
    int usedRows = CeilDiv(static_cast<int>(children.size()), cols);

    Rect r = self->rect();
    Vector2 needed{usedCols * cellSize.x + (usedCols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    Vector2 room{r.width - static_cast<float>(padding.horizontal()), r.height - static_cast<float>(padding.vertical())};
    Vector2 align = AlignmentFraction(childAlignment);
    // The spare room is shared out by the alignment: room 400 and needed 320 give an offset of 40
    // when centred. If the cells overflow, the offset turns negative and they spill over both
    // sides.
    float startX = static_cast<float>(padding.left) + (room.x - needed.x) * align.x;
    float startY = static_cast<float>(padding.top) + (room.y - needed.y) * align.y;

    for (std::size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols;
        int row = static_cast<int>(i) / cols;
        RectTransform& c = *children[i];
        // Cells hang from the parent's top-left corner.
        c.anchorMin = c.anchorMax = {0, 1};
        c.sizeDelta = cellSize;
        float left = startX + col * (cellSize.x + spacing.x);
        float top = startY + row * (cellSize.y + spacing.y);
        // Positions the pivot, with y negated because it grows upwards from the top anchor. A 100
        // by 100 cell with a centred pivot, left 10 and top 20, lands at (60, -70).
        c.anchoredPosition = {left + cellSize.x * c.pivot.x, -(top + cellSize.y * (1 - c.pivot.y))};
    }
}

}  // namespace engine
