// Tests of the grid layout and the content size fitter.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

class GridLayoutTest : public UiFixture {
protected:
    // A 1000 x 800 panel, pivot in the middle, with `n` cells.
    GridLayoutGroup& Grid(int n, std::vector<RectTransform*>* cells) {
        RectTransform& panel = Box("Grid", canvasRect(), {0, 0}, {1000, 800});
        auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
        for (int i = 0; i < n; ++i) cells->push_back(&Box("Cell" + std::to_string(i), panel, {0, 0}, {10, 10}));
        return grid;
    }
    // A cell's centre relative to the panel's top-left corner (x right, y down).
    static Vector2 FromTopLeft(RectTransform& cell) {
        std::array<Vector3, 4> c;
        cell.GetWorldCorners(c);
        Vector2 mid = (Vector2(c[0]) + Vector2(c[2])) / 2 / Scale();
        return {mid.x + 500, 400 - mid.y};
    }
};

TEST_F(GridLayoutTest, TwelveCellsInThreeColumns) {
    std::vector<RectTransform*> cells;
    GridLayoutGroup& grid = Grid(12, &cells);
    grid.cellSize = {200, 150};
    grid.spacing = {20, 10};
    grid.padding = {30, 0, 40, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    LayoutRebuilder::ForceRebuildAll();

    EXPECT_EQ(grid.columns(), 3);
    EXPECT_EQ(grid.rows(), 4);
    for (int i = 0; i < 12; ++i) {
        int col = i % 3, row = i / 3;
        Vector2 want{30 + 100 + col * 220.0f, 40 + 75 + row * 160.0f};
        Vector2 got = FromTopLeft(*cells[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(got.x, want.x, 1e-2f) << i;
        EXPECT_NEAR(got.y, want.y, 1e-2f) << i;
        EXPECT_FLOAT_EQ(cells[static_cast<std::size_t>(i)]->rect().width, 200);
    }
    EXPECT_FLOAT_EQ(grid.preferredSize().x, 30 + 3 * 200 + 2 * 20);
    EXPECT_FLOAT_EQ(grid.preferredSize().y, 40 + 4 * 150 + 3 * 10);
}

TEST_F(GridLayoutTest, AlignmentPlacesTheBlockAndInactiveChildrenLeaveNoGap) {
    std::vector<RectTransform*> cells;
    GridLayoutGroup& grid = Grid(3, &cells);
    grid.cellSize = {100, 100};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = TextAnchor::MiddleCenter;
    cells[0]->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildAll();
    // Two cells left in one row of two: the 200 x 100 block is centred in 1000 x 800.
    EXPECT_NEAR(FromTopLeft(*cells[1]).x, 450, 1e-2f);
    EXPECT_NEAR(FromTopLeft(*cells[2]).x, 550, 1e-2f);
    EXPECT_NEAR(FromTopLeft(*cells[1]).y, 400, 1e-2f);

    grid.childAlignment = TextAnchor::LowerRight;
    LayoutRebuilder::ForceRebuildAll();
    EXPECT_NEAR(FromTopLeft(*cells[2]).x, 950, 1e-2f);
    EXPECT_NEAR(FromTopLeft(*cells[2]).y, 750, 1e-2f);
}

TEST_F(GridLayoutTest, FlexibleFitsColumnsToTheWidthAndFitterSizesTheContent) {
    std::vector<RectTransform*> cells;
    GridLayoutGroup& grid = Grid(7, &cells);
    grid.cellSize = {310, 100};
    grid.spacing = {50, 0};
    EXPECT_EQ(grid.columns(), 2);  // two of 310 with a gap of 50 fit in 1000; three do not
    EXPECT_EQ(grid.rows(), 4);

    // A row of pages that grows with its children, as a scroll view's content.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    auto& fitter = grid.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    platform.Frames(1);  // layouts also run every frame
    EXPECT_FLOAT_EQ(grid.transform().GetComponent<RectTransform>()->rect().width, 7 * 310 + 6 * 50);
    EXPECT_NEAR(FromTopLeft(*cells[6]).x - FromTopLeft(*cells[0]).x, 6 * 360, 1e-2f);
}

}  // namespace
