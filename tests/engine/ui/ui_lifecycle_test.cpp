// Tests of UI components through activation and destruction.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Drives canvases, graphics, buttons and scroll views through the awkward moments of an object's
// life: components added to plain objects, a scene built during loading, and destruction in the
// middle of a click, press or scroll. Real pointer events go through the headless platform, and
// clicks are counted to show which presses got through. Several tests mainly require that the
// frames after such a moment still run.
class UiLifecycleTest : public UiFixture {};

TEST_F(UiLifecycleTest, CanvasAndGraphicsGetARectangleWhenMadeOnAPlainObject) {
    auto& go = GameObject::Create("Hud");
    auto& hud = go.AddComponent<Canvas>();
    // Stops the test on failure, because the next line casts without a check.
    ASSERT_NE(dynamic_cast<RectTransform*>(&hud.transform()), nullptr);
    EXPECT_EQ(static_cast<RectTransform&>(hud.transform()).rect().width, 1920);

    auto& label = GameObject::Create("Label", &hud.transform());
    label.transform().localPosition = {100, 50, 0};
    auto& text = label.AddComponent<Text>();
    text.text = "A";
    // Fetched again after Text is added, as the label began with a plain transform.
    auto* rt = dynamic_cast<RectTransform*>(&label.transform());
    ASSERT_NE(rt, nullptr);
    rt->UpdatePlacement();
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 100);  // the old placement is kept
    EXPECT_EQ(EventSystem::current().RaycastAll(ScreenAt({100, 50})).size(), 1u);
}

TEST_F(UiLifecycleTest, UiBuiltDuringASceneLoadWorksInItsFirstFrame) {
    int clicks = 0;
    engine.registry().Register("Menu", [&](Scene&) {
        auto& c = GameObject::Create("Canvas");
        c.AddComponent<Canvas>();
        auto& b = GameObject::Create("IntroPress", &c.transform());
        b.AddComponent<Image>();
        b.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    });
    engine.Boot("Menu");
    // No frame is run between Boot and this tap, so the button must respond without a warm-up
    // frame.
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiLifecycleTest, ObjectsDestroyedMidPressOrByTheirOwnClickAreSafe) {
    int clicks = 0;
    Image& img = ImageBox("Once", canvasRect(), {0, 0}, {200, 200});
    auto& button = img.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&] {
        ++clicks;
        Destroy(button.gameObject());
    });
    platform.Tap(ScreenAt({0, 0}));
    // The first click destroyed the button, so a tap on the same spot has to find nothing and the
    // count stays at 1.
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);

    Image& other = ImageBox("Gone", canvasRect(), {0, 0}, {200, 200});
    other.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    platform.PointerDown(ScreenAt({0, 0}));
    platform.Frames(1);
    // The pointer is still down on this object. A frame passes before the release, which must
    // neither click it nor touch what is gone.
    Destroy(other.gameObject());
    platform.Frames(1);
    platform.PointerUp(ScreenAt({0, 0}));
    platform.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiLifecycleTest, ScrollViewWithoutContentOrWithBadValuesDoesNotBreak) {
    Image& bg = ImageBox("Scroll", canvasRect(), {0, 0}, {400, 400});
    auto& scroll = bg.gameObject().AddComponent<ScrollRect>();
    // No content is set yet, so the drag has nothing to move and must leave the velocity at zero.
    platform.Drag(ScreenAt({0, 0}), ScreenAt({100, 0}), 0.1f);
    scroll.set_horizontalNormalizedPosition(NAN);
    EXPECT_EQ(scroll.velocity(), Vector2{});

    RectTransform& content = Box("Content", *bg.rectTransform(), {0, 0}, {1000, 400});
    scroll.content = &content;
    // The same bad value again, now with content it could spoil; the two frames after it let the
    // view work with the result.
    scroll.set_horizontalNormalizedPosition(NAN);
    platform.Frames(2);
    Destroy(content.gameObject());
    platform.Frames(2);
    // The view's handle to its content must read as empty once that object is destroyed, though
    // nobody cleared it.
    EXPECT_FALSE(scroll.content);
}

}  // namespace
