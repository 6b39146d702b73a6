// GridLayoutGroup: lays out the active direct children in a grid of equal cells.
#pragma once
#include "engine/ui/ui_behaviour.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Lays out the active direct children in a grid of equal cells, row by row from the top left.
class GridLayoutGroup : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Grid; }

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Columns and rows for the present children.
    int columns() const;
    int rows() const;
    int childCount() const;
    // The size the grid wants (padding included), in canvas units.
    Vector2 preferredSize() const;

    // Places the children now.
    void SetLayout();
};

}  // namespace engine
