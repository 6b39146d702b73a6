// Tests of the UI's drawing order across and inside canvases.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Sources() draws the scene anew on each call, so a test can change an object and compare the
// order again without other setup.
class DrawOrderTest : public UiFixture {
protected:
    // Gives the names of the drawn objects in command order, the furthest back first, so an
    // expected list reads from bottom to top.
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        for (auto& c : Draw().commands) out.push_back(c.source);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(DrawOrderTest, CanvasesBySortingOrderThenHierarchy) {
    Canvas& front = MakeCanvas("Front", 10);
    Canvas& back = MakeCanvas("Back", -5);
    Image& panel = ImageBox("Panel", canvasRect(), {0, 0}, {100, 100});
    ImageBox("Icon", panel.transform(), {0, 0}, {10, 10});
    ImageBox("Frame", canvasRect(), {0, 0}, {100, 100});
    ImageBox("Dialog", front.transform(), {0, 0}, {10, 10});
    ImageBox("Sky", back.transform(), {0, 0}, {10, 10});
    // Canvases go by sortingOrder: Back at -5, the fixture's own at 0, Front at 10. Inside a
    // canvas a parent comes before its children, and they come before its next sibling, which puts
    // Icon between Panel and Frame.
    EXPECT_EQ(Sources(), (Names{"Sky", "Panel", "Icon", "Frame", "Dialog"}));

    // A subtree moves as a whole: Icon has to follow Panel past Frame.
    panel.transform().SetAsLastSibling();
    EXPECT_EQ(Sources(), (Names{"Sky", "Frame", "Panel", "Icon", "Dialog"}));

    // -10 is now below Back's -5, so Dialog goes from last to first although the hierarchy has not
    // changed.
    front.sortingOrder = -10;
    EXPECT_EQ(Sources(), (Names{"Dialog", "Sky", "Frame", "Panel", "Icon"}));
    for (auto& c : Draw().commands) EXPECT_EQ(c.sortingOrder, c.source == "Dialog" ? -10 : (c.source == "Sky" ? -5 : 0));
}

TEST_F(DrawOrderTest, NestedCanvasSortsOnItsOwnOnlyWhenAsked) {
    ImageBox("Base", canvasRect(), {0, 0}, {10, 10});
    RectTransform& popup = Box("Popup", canvasRect(), {0, 0}, {50, 50});
    Canvas& nested = popup.gameObject().AddComponent<Canvas>();
    ImageBox("Card", popup, {0, 0}, {10, 10});
    ImageBox("Top", canvasRect(), {0, 0}, {10, 10});
    // Without overrideSorting the nested canvas keeps its place among its siblings, so Card stays
    // between Base and Top.
    EXPECT_EQ(Sources(), (Names{"Base", "Card", "Top"}));
    nested.overrideSorting = true;
    nested.sortingOrder = 3;
    // With the override, order 3 is compared with the outer canvas's 0, and Card leaves its
    // hierarchy place to draw after Top.
    EXPECT_EQ(Sources(), (Names{"Base", "Top", "Card"}));
}

TEST_F(DrawOrderTest, GroupsMultiplyAlphaAndHiddenThingsAreLeftOut) {
    RectTransform& outer = Box("Outer", canvasRect(), {0, 0}, {100, 100});
    outer.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& inner = Box("Inner", outer, {0, 0}, {100, 100});
    inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& img = ImageBox("Glow", inner, {0, 0}, {10, 10});
    img.color = Color{1, 1, 1, 0.8f};
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // The image's own alpha is multiplied by both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(list.commands[0].triangles[0].color.a, 0.2f);

    // An inactive object, a disabled image and a Text that was given no text must each add no
    // command, leaving Glow alone.
    ImageBox("Off", canvasRect(), {0, 0}, {10, 10}).gameObject().SetActive(false);
    ImageBox("Disabled", canvasRect(), {0, 0}, {10, 10}).set_enabled(false);
    auto& empty = Box("Empty", canvasRect(), {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
    (void)empty;
    EXPECT_EQ(Sources(), (Names{"Glow"}));
}

TEST_F(DrawOrderTest, MaskCutsChildrenToItsRectangle) {
    RectTransform& view = Box("Viewport", canvasRect(), {0, 0}, {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    // Strip spans x from -100 to 900 and the viewport from -100 to 100, so only its first 200
    // units remain. Gone starts at 850, wholly outside, and must leave no command at all.
    ImageBox("Strip", view, {400, 0}, {1000, 100});
    ImageBox("Gone", view, {900, 0}, {100, 100});
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    float s = Scale();
    // The limits start reversed so that the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : list.commands[0].triangles) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(minX, -100 * s, 1e-5f);
    EXPECT_NEAR(maxX, 100 * s, 1e-5f);
}

TEST_F(DrawOrderTest, CanvasWithoutCameraUsesTheDefaultView) {
    camera->gameObject().SetActive(false);
    ImageBox("Full", canvasRect(), {0, 0}, {1920, 1080});
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    float maxY = 0;
    for (auto& v : list.commands[0].triangles) maxY = std::max(maxY, v.position.y);
    // With no active camera, half of the 1080-unit canvas height has to come out as 5 world units.
    EXPECT_NEAR(maxY, 5, 1e-4f);
}

}  // namespace
