// Tests of UI ray tests: order, targets, groups and masks.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Places boxes, text and groups on the fixture's canvas and asks the event system what lies under
// a point, comparing object names. Each test builds its own scene, then changes sibling order,
// flags, activation or screen size and casts again without running a frame, so a cast has to read
// the current state. HitsAt turns canvas units into pixels and keeps the order of the hits,
// front-most first, so one comparison checks both who is hit and in which order.
class RaycastTest : public UiFixture {
protected:
    std::vector<std::string> HitsAt(Vector2 canvasPoint) {
        std::vector<std::string> names;
        for (GameObject* go : EventSystem::current().RaycastAll(ScreenAt(canvasPoint))) names.push_back(go->name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RaycastTest, FrontMostFirstBySiblingOrderAndCanvasOrder) {
    // Along y = 0, Back spans x -200 to 200, Child -50 to 50, Front -50 to 150, Dialog -50 to 50
    // and Floor -1000 to 1000. The four probes below peel these layers off one by one: 140 misses
    // Dialog and Child, -180 also misses Front, and -900 leaves Floor.
    Image& back = ImageBox("Back", canvasRect(), {0, 0}, {400, 400});
    ImageBox("Child", back.transform(), {0, 0}, {100, 100});
    ImageBox("Front", canvasRect(), {50, 0}, {200, 200});
    Canvas& top = MakeCanvas("Overlay", 5);
    ImageBox("Dialog", top.transform(), {0, 0}, {100, 100});
    Canvas& under = MakeCanvas("Underlay", -1);
    ImageBox("Floor", under.transform(), {0, 0}, {2000, 2000});

    EXPECT_EQ(HitsAt({0, 0}), (Names{"Dialog", "Front", "Child", "Back", "Floor"}));
    EXPECT_EQ(HitsAt({140, 0}), (Names{"Front", "Back", "Floor"}));
    EXPECT_EQ(HitsAt({-180, 0}), (Names{"Back", "Floor"}));
    EXPECT_EQ(HitsAt({-900, 0}), (Names{"Floor"}));

    // Bringing a box to the front changes who is hit first.
    back.transform().SetAsLastSibling();
    EXPECT_EQ(HitsAt({140, 0}), (Names{"Back", "Front", "Floor"}));
}

TEST_F(RaycastTest, PassesThroughNonTargetsAndNonBlockingGroups) {
    ImageBox("Bottom", canvasRect(), {0, 0}, {300, 300});
    Image& label = ImageBox("Label", canvasRect(), {0, 0}, {300, 300});
    label.raycastTarget = false;
    // Panel and Inner carry no graphic, so they do not appear among the hits themselves; they
    // matter through the groups they put above Deep.
    RectTransform& panel = Box("Panel", canvasRect(), {0, 0}, {300, 300});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    RectTransform& inner = Box("Inner", panel, {0, 0}, {300, 300});
    inner.gameObject().AddComponent<CanvasGroup>();  // blocking itself, but not every group above it does
    ImageBox("Deep", inner, {0, 0}, {300, 300});
    auto& text = Box("Caption", canvasRect(), {0, 0}, {300, 300}).gameObject().AddComponent<Text>();
    text.text = "A";

    EXPECT_EQ(HitsAt({0, 0}), (Names{"Caption", "Bottom"}));
    group.blocksRaycasts = true;
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Caption", "Deep", "Bottom"}));
    // A disabled group does not count.
    group.blocksRaycasts = false;
    // blocksRaycasts stays false here, so Deep can come back only because the disabled group is
    // left out.
    group.set_enabled(false);
    EXPECT_EQ(HitsAt({0, 0}), (Names{"Caption", "Deep", "Bottom"}));
}

TEST_F(RaycastTest, InactiveOrDisabledIsNeverHit) {
    Image& a = ImageBox("A", canvasRect(), {0, 0}, {100, 100});
    Image& b = ImageBox("B", canvasRect(), {0, 0}, {100, 100});
    RectTransform& parent = Box("Parent", canvasRect(), {0, 0}, {100, 100});
    ImageBox("C", parent, {0, 0}, {100, 100});

    a.gameObject().SetActive(false);
    b.set_enabled(false);
    parent.gameObject().SetActive(false);
    EXPECT_TRUE(HitsAt({0, 0}).empty());

    parent.gameObject().SetActive(true);
    // A and B are still switched off, which leaves C as the single hit until its canvas is
    // disabled too.
    EXPECT_EQ(HitsAt({0, 0}), (Names{"C"}));
    canvas->set_enabled(false);
    EXPECT_TRUE(HitsAt({0, 0}).empty());
}

TEST_F(RaycastTest, MaskHidesHitsOutsideItsRectangle) {
    RectTransform& view = Box("Viewport", canvasRect(), {0, 0}, {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    // Wide reaches from -500 to 500 but the mask from -100 to 100, so x = 300 lies on the image
    // and still misses.
    ImageBox("Wide", view, {0, 0}, {1000, 100});
    EXPECT_EQ(HitsAt({90, 0}), (Names{"Wide"}));
    EXPECT_TRUE(HitsAt({300, 0}).empty());
}

TEST_F(RaycastTest, HitsFollowTheScreenOnAnotherAspect) {
    engine.SetScreenSize(1024, 768);  // the canvas becomes 1920 x 1440
    Image& corner = ImageBox("Corner", canvasRect(), {100, 100}, {200, 200});
    corner.rectTransform()->anchorMin = corner.rectTransform()->anchorMax = {0, 0};
    float px = 1024.0f / 1920.0f;  // screen pixels per canvas unit
    // The cast is made directly because ScreenAt assumes a 1920 x 1080 screen. Corner covers
    // canvas units 0 to 200 from the bottom-left, about 107 pixels here: 150 units is pixel 80,
    // inside, and 250 units is about pixel 133, outside.
    EXPECT_EQ(EventSystem::current().RaycastAll({150 * px, 150 * px}).size(), 1u);
    EXPECT_TRUE(EventSystem::current().RaycastAll({250 * px, 150 * px}).empty());
}

}  // namespace
