// An object drawn as one picture: one command holding its children's, cut by the masks above it only.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/drawn_as_one.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

struct Bounds {
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
};
Bounds Of(const DrawCommand& cmd) {
    Bounds b;
    for (const DrawVertex& v : cmd.triangles) {
        b.xMin = std::min(b.xMin, v.position.x), b.xMax = std::max(b.xMax, v.position.x);
        b.yMin = std::min(b.yMin, v.position.y), b.yMax = std::max(b.yMax, v.position.y);
    }
    return b;
}

class DrawnAsOneTest : public UiFixture {
protected:
    // A 200 x 300 card at (x, 0) with a frame picture of its own, a letter inside and a tail that
    // reaches 50 past its right edge.
    RectTransform& Card(Transform& parent, float x) {
        Image& frame = ImageBox("Card", parent, {x, 0}, {200, 300});
        frame.gameObject().AddComponent<DrawnAsOne>();
        ImageBox("Letter", frame.transform(), {0, 0}, {100, 100});
        ImageBox("Tail", frame.transform(), {100, 0}, {100, 20});
        return static_cast<RectTransform&>(frame.transform());
    }
    static std::vector<std::string> Sources(const std::vector<DrawCommand>& commands) {
        std::vector<std::string> out;
        for (const DrawCommand& c : commands) out.push_back(c.source);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(DrawnAsOneTest, TheObjectAndItsChildrenBecomeOneCommandOverItsRectangle) {
    ImageBox("Before", canvasRect(), {0, 0}, {10, 10});
    Card(canvasRect(), 300);
    ImageBox("After", canvasRect(), {0, 0}, {10, 10});
    DrawList list = Draw();
    ASSERT_EQ(Sources(list.commands), (Names{"Before", "Card", "After"}));
    const DrawCommand& card = list.commands[1];
    EXPECT_TRUE(card.layered);
    EXPECT_FALSE(list.commands[0].layered);
    EXPECT_EQ(Sources(card.layer), (Names{"Card", "Letter", "Tail"}));
    // The holder is the card's rectangle, uv over it with v = 0 at the top.
    const float s = Scale();
    Bounds b = Of(card);
    EXPECT_NEAR(b.xMin, 200 * s, 1e-4f);
    EXPECT_NEAR(b.xMax, 400 * s, 1e-4f);
    EXPECT_NEAR(b.yMin, -150 * s, 1e-4f);
    EXPECT_NEAR(b.yMax, 150 * s, 1e-4f);
    EXPECT_NEAR(card.layerMin.x, 200 * s, 1e-4f);
    EXPECT_NEAR(card.layerMax.y, 150 * s, 1e-4f);
    for (const DrawVertex& v : card.triangles) {
        EXPECT_NEAR(v.uv.x, (v.position.x - 200 * s) / (200 * s), 1e-4f);
        EXPECT_NEAR(v.uv.y, (150 * s - v.position.y) / (300 * s), 1e-4f);
    }
    // What goes into it is in world units, as it would be drawn on its own.
    EXPECT_NEAR(Of(card.layer[2]).xMax, 450 * s, 1e-4f);
}

TEST_F(DrawnAsOneTest, MasksAboveCutTheHolderAndMasksAtOrBelowCutWhatGoesIn) {
    // A viewport 400 wide about the centre cuts the card at (250, 0) through its middle.
    RectTransform& viewport = Box("Viewport", canvasRect(), {0, 0}, {400, 400});
    viewport.gameObject().AddComponent<RectMask2D>();
    RectTransform& card = Card(viewport, 250);
    const float s = Scale();
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_NEAR(Of(list.commands[0]).xMax, 200 * s, 1e-4f);
    // Inside, nothing is cut by the viewport: a picture of the whole card, kept as it slides.
    EXPECT_NEAR(Of(list.commands[0].layer[2]).xMax, 400 * s, 1e-4f);

    // The card's own mask cuts the tail at the card's edge, inside the layer.
    card.gameObject().AddComponent<RectMask2D>();
    list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_NEAR(Of(list.commands[0].layer[2]).xMax, 350 * s, 1e-4f);

    // Wholly outside the viewport: nothing at all.
    card.anchoredPosition = {600, 0};
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(DrawnAsOneTest, OneInsideAnotherIsPartOfTheOuterPicture) {
    RectTransform& outer = Card(canvasRect(), 0);
    RectTransform& inner = Card(outer, 0);
    inner.gameObject().name = "Inner";
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(Sources(list.commands[0].layer), (Names{"Card", "Letter", "Tail", "Inner", "Letter", "Tail"}));
    for (const DrawCommand& part : list.commands[0].layer) EXPECT_FALSE(part.layered);
}

TEST_F(DrawnAsOneTest, DisabledOrOnAPlainTransformItDrawsAsUsual) {
    RectTransform& card = Card(canvasRect(), 0);
    card.gameObject().GetComponent<DrawnAsOne>()->set_enabled(false);
    EXPECT_EQ(Sources(Draw().commands), (Names{"Card", "Letter", "Tail"}));
}

}  // namespace
