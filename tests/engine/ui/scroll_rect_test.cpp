// Tests of the scroll view: drag, inertia and ends.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Another listener on the scroll view's object, as a snapping widget would be.
class DragListener : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Calls in the order they arrive, so a test can check that begin comes first and end last.
    std::vector<std::string> seen;
    float velocityAtEnd = 0;
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override {
        seen.push_back("end");
        // Read inside the handler, since the value at that moment is what a snapping widget would
        // use. The result is not checked for null, so this listener has to sit on an object that
        // has a ScrollRect.
        velocityAtEnd = GetComponent<ScrollRect>()->velocity().x;
    }
};

class ScrollRectTest : public UiFixture {
protected:
    // A 1000 x 400 view at the canvas centre onto a 3000 x 400 strip whose left edge starts at the
    // view's left edge.
    ScrollRectTest() {
        // The image gives presses something to hit; Viewport and Content have no graphic of their
        // own.
        Image& bg = ImageBox("Scroll", canvasRect(), {0, 0}, {1000, 400});
        scroll = &bg.gameObject().AddComponent<ScrollRect>();
        RectTransform& view = Box("Viewport", *bg.rectTransform(), {0, 0}, {0, 0});
        view.Stretch();
        view.gameObject().AddComponent<RectMask2D>();
        content = &Box("Content", view, {0, 0}, {3000, 400});
        // With anchor and pivot both at the left middle, anchoredPosition.x is the distance
        // between the left edges of content and view. It runs from 0 at the start to 1000 - 3000 =
        // -2000 at the far end.
        content->anchorMin = content->anchorMax = {0, 0.5f};
        content->pivot = {0, 0.5f};
        scroll->content = content;
        scroll->viewport = &view;
        scroll->vertical = false;
    }

    // These helpers run one frame per pointer event, so each step is handled separately and a drag
    // has a speed per frame. A drag is Press, some MoveTo calls, then Release at the last point.
    void Press(Vector2 at) {
        platform.PointerMove(ScreenAt(at));
        platform.PointerDown(ScreenAt(at));
        platform.Frames(1);
    }
    void MoveTo(Vector2 at) {
        platform.PointerMove(ScreenAt(at));
        platform.Frames(1);
    }
    void Release(Vector2 at) {
        platform.PointerUp(ScreenAt(at));
        platform.Frames(1);
    }
    float x() const { return content->anchoredPosition.x; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentByThePointersMovement) {
    Press({0, 0});
    for (int i = 1; i <= 10; ++i) MoveTo({-30.0f * i, 5.0f * i});
    EXPECT_NEAR(x(), -300, 1e-3f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);  // not a vertical view
    // Going back to -100 must give exactly -100: the content follows the pointer's total distance
    // from the press, with nothing lost where the drag began.
    MoveTo({-100, 0});
    EXPECT_NEAR(x(), -100, 1e-3f);
    EXPECT_TRUE(scroll->isDragging());
    Release({-100, 0});
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ReleaseWithSpeedKeepsMovingAndSlowsUntilStopped) {
    // 20 units a frame at 60 frames a second: 1200 canvas units per second to the left.
    Press({0, 0});
    // The strip ends up near -600, far from both ends, so no spring or clamp disturbs the coasting
    // measured below.
    for (int i = 1; i <= 30; ++i) MoveTo({-20.0f * i, 0});
    EXPECT_NEAR(scroll->velocity().x, -1200, 10);
    Release({-600, 0});

    std::vector<float> steps;
    float last = x();
    for (int i = 0; i < 20; ++i) {
        platform.Frames(1);
        // Steps are signed and leftward ones negative, so slowing down means rising towards zero,
        // for example from -20 to -19.
        steps.push_back(x() - last);
        last = x();
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_LT(steps[i], 0) << i;
        if (i > 0) {
            EXPECT_GT(steps[i], steps[i - 1]) << i;  // slower every frame
        }
    }
    EXPECT_LT(x(), -700);

    scroll->StopMovement();
    float stopped = x();
    platform.Frames(10);
    EXPECT_FLOAT_EQ(x(), stopped);
    EXPECT_EQ(scroll->velocity(), Vector2{});

    // Without inertia it stops where it is let go.
    scroll->inertia = false;
    platform.Drag(ScreenAt({0, 0}), ScreenAt({-200, 0}), 0.1f);
    // Taken once the drag has ended; with inertia off, the ten frames that follow must add
    // nothing.
    float released = x();
    platform.Frames(10);
    EXPECT_FLOAT_EQ(x(), released);
}

TEST_F(ScrollRectTest, NormalizedPositionsZeroAndOneAreTheTwoEnds) {
    scroll->set_horizontalNormalizedPosition(1);
    EXPECT_NEAR(x(), -2000, 1e-2f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    scroll->set_horizontalNormalizedPosition(0);
    EXPECT_NEAR(x(), 0, 1e-2f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5f);
    // The scrollable distance is 2000 units, so a quarter of it puts the content at -500.
    scroll->set_horizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(x(), -500, 1e-2f);

    // Vertically 0 is the bottom end and 1 the top.
    content->sizeDelta = {1000, 1400};
    // Pinned by its top-left corner, the content has y = 0 when its top meets the view's top. Its
    // bottom shows at 1400 - 400 = 1000, which is why position 0 gives the larger y.
    content->pivot = {0, 1};
    content->anchorMin = content->anchorMax = {0, 1};
    scroll->vertical = true;
    scroll->horizontal = false;
    scroll->set_verticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-2f);
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition.y, 1000, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(ScrollRectTest, ContentPastItsEndSpringsBackOrIsHeld) {
    // Opens a gap of 300 at the left end without any drag, so the return is the spring's work
    // alone.
    content->anchoredPosition = {300, 0};
    platform.Seconds(1);
    EXPECT_NEAR(x(), 0, 0.5f);

    // Pulled past the end, the content gives less than the pointer moves.
    Press({0, 0});
    for (int i = 1; i <= 10; ++i) MoveTo({30.0f * i, 0});
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 300);
    Release({300, 0});
    platform.Seconds(1);
    EXPECT_NEAR(x(), 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    platform.Drag(ScreenAt({0, 0}), ScreenAt({300, 0}), 0.1f);
    EXPECT_FLOAT_EQ(x(), 0);
    // One drag covers 900 units at most by itself, so three are made to pass the 2000 available.
    // Each ends at -900, outside the 1000-wide view, which still counts because the press began
    // inside it.
    platform.Drag(ScreenAt({0, 0}), ScreenAt({-900, 0}), 0.1f);
    platform.Drag(ScreenAt({0, 0}), ScreenAt({-900, 0}), 0.1f);
    platform.Drag(ScreenAt({0, 0}), ScreenAt({-900, 0}), 0.1f);
    platform.Seconds(1);
    EXPECT_NEAR(x(), -2000, 1e-2f);
}

TEST_F(ScrollRectTest, DragNotificationsReachListenersOnTheSameObject) {
    auto& listener = scroll->gameObject().AddComponent<DragListener>();
    int began = 0, ended = 0, changed = 0;
    scroll->onBeginDrag.AddListener([&](PointerEventData&) { ++began; });
    scroll->onEndDrag.AddListener([&](PointerEventData&) { ++ended; });
    scroll->onValueChanged.AddListener([&](Vector2) { ++changed; });
    // A button in the content: dragging across it scrolls instead of pressing it.
    int clicks = 0;
    // The press lands on this item, which lies over the scroll view's image, so the drag has to
    // find its way up to the ScrollRect and the listener beside it.
    Image& item = ImageBox("Item", *content, {-800, 0}, {200, 200});  // centred at canvas x 200
    item.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    // 300 units in a quarter of a second is about 15 frames and 1200 units per second, well clear
    // of the loose limits checked below.
    platform.Drag(ScreenAt({200, 0}), ScreenAt({-100, 0}), 0.25f);
    EXPECT_EQ(listener.seen.front(), "begin");
    EXPECT_EQ(listener.seen.back(), "end");
    EXPECT_GT(std::count(listener.seen.begin(), listener.seen.end(), "drag"), 5);
    EXPECT_LT(listener.velocityAtEnd, -100);  // the view's speed is known when the drag ends
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(clicks, 0);

    // Inertia would carry the button on between reading its corners and tapping it.
    scroll->StopMovement();
    std::array<Vector3, 4> c;
    item.rectTransform()->GetWorldCorners(c);
    // The mean of two opposite corners is the item's centre in world units; dividing by Scale()
    // gives canvas units, which ScreenAt turns into pixels.
    platform.Tap(ScreenAt((Vector2(c[0]) + Vector2(c[2])) / 2 / Scale()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
