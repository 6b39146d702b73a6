// Tests of rectangle layout by anchors, pivot and size.
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Checks that anchors, pivot, size and position give the expected rectangles, both in canvas units
// and as world corners. The tests write one side of the layout, such as offsets, the local
// position or the camera, and read another side back. UpdatePlacement brings the local and
// anchored positions into line before they are compared, while rect() and GetWorldCorners are read
// straight after a change. This tolerance absorbs float rounding in those conversions.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 a, Vector2 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, StretchedRectFollowsParentSizeAndOffsets) {
    RectTransform& parent = Box("Panel", canvasRect(), {0, 0}, {400, 200});
    RectTransform& child = Box("Inner", parent, {0, 0}, {0, 0});
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    child.set_offsetMin({10, 20});
    child.set_offsetMax({-30, -40});
    Rect r = child.rect();
    EXPECT_FLOAT_EQ(r.width, 400 - 10 - 30);
    EXPECT_FLOAT_EQ(r.height, 200 - 20 - 40);
    ExpectNear(child.offsetMin(), {10, 20});
    ExpectNear(child.offsetMax(), {-30, -40});

    std::array<Vector3, 4> c;
    child.GetWorldCorners(c);
    // Panel spans -200..200 x -100..100 canvas units; the inner rect is inset by its offsets.
    ExpectNear(Vector2(c[0]), Vector2{-190, -80} * Scale());
    ExpectNear(Vector2(c[1]), Vector2{-190, 60} * Scale());
    ExpectNear(Vector2(c[2]), Vector2{170, 60} * Scale());
    ExpectNear(Vector2(c[3]), Vector2{170, -80} * Scale());

    // The child is not touched: with anchors at 0 and 1 its width is the parent's width less the
    // two insets, now 760.
    parent.sizeDelta = {800, 200};
    EXPECT_FLOAT_EQ(child.rect().width, 800 - 40);
}

TEST_F(RectTransformTest, OffsetsKeepTheOtherEdgeForAnyPivot) {
    struct Case {
        Vector2 pivot;
    };
    for (Case k : {Case{{0, 0}}, Case{{0.5f, 0.5f}}, Case{{1, 1}}, Case{{0.25f, 0.8f}}}) {
        RectTransform& rt = Box("R", canvasRect(), {30, 40}, {100, 60});
        rt.pivot = k.pivot;
        // Read after the pivot is set, because a new pivot shifts the edges around the same
        // anchored position. For pivot (0, 0) the box starts at (30, 40), so this is (130, 100);
        // for the centre pivot it is (80, 70).
        Vector2 max = rt.offsetMax();
        rt.set_offsetMin({-50, -50});
        ExpectNear(rt.offsetMin(), {-50, -50});
        ExpectNear(rt.offsetMax(), max);
        Vector2 min = rt.offsetMin();
        rt.set_offsetMax({200, 10});
        ExpectNear(rt.offsetMax(), {200, 10});
        ExpectNear(rt.offsetMin(), min);
    }
}

TEST_F(RectTransformTest, PositionWrittenEitherWayIsKept) {
    RectTransform& rt = Box("R", canvasRect(), {100, 50}, {10, 10});
    rt.anchorMin = rt.anchorMax = {1, 1};  // top-right corner of the 1920 x 1080 canvas
    rt.UpdatePlacement();
    EXPECT_FLOAT_EQ(rt.localPosition.x, 960 + 100);
    EXPECT_FLOAT_EQ(rt.localPosition.y, 540 + 50);

    // Code that moves the plain transform (animation, dragging) moves the anchored position too.
    rt.localPosition = {900, 500, 0};
    // The anchored position is worked out from the written local one: 900 - 960 = -60 and 500 -
    // 540 = -40. If the stored anchored position won instead, the move would be undone.
    rt.UpdatePlacement();
    ExpectNear(rt.anchoredPosition, {-60, -40});

    // The fixture's camera looks at the world origin, so this is the canvas centre, 960 left of
    // and 540 below the anchor.
    rt.SetPosition(Vector3{0, 0, 0});
    rt.UpdatePlacement();
    ExpectNear(rt.anchoredPosition, {-960, -540});

    rt.anchoredPosition = {-10, -20};
    rt.UpdatePlacement();
    ExpectNear(Vector2(rt.localPosition), {950, 520});
}

TEST_F(RectTransformTest, CanvasCoversTheCameraViewAndEdgesStickForEveryAspect) {
    struct Case {
        int w, h;
        Vector2 canvasSize;
    };
    // The canvas keeps at least 1920 x 1080 units and grows along one side to match the screen.
    // 1024 x 768 is narrower than 16:9, so the width stays 1920 and the height becomes 1920 * 768
    // / 1024 = 1440.
    const Case cases[] = {{1920, 1080, {1920, 1080}}, {2340, 1080, {2340, 1080}}, {1024, 768, {1920, 1440}}};
    for (const Case& k : cases) {
        engine.SetScreenSize(k.w, k.h);
        ExpectNear(Canvas::CanvasSize(), k.canvasSize);
        RectTransform& full = Box("Full", canvasRect(), {0, 0}, {0, 0});
        full.Stretch();
        std::array<Vector3, 4> c;
        full.GetWorldCorners(c);
        Vector2 half = camera->halfExtents();
        ExpectNear(Vector2(c[0]), -half);
        ExpectNear(Vector2(c[2]), half);

        // A button 100 units in from the right edge stays there.
        RectTransform& right = Box("Right", canvasRect(), {-100, 0}, {50, 50});
        right.anchorMin = right.anchorMax = {1, 0.5f};
        right.GetWorldCorners(c);
        float center = (c[0].x + c[2].x) / 2;
        // Scale() holds for a height of 1080 units, so the factor is taken from this case's
        // height: 10 / 1440 for the third one.
        float unit = 2 * camera->orthographicSize / k.canvasSize.y;
        EXPECT_NEAR(half.x - center, 100 * unit, kEps) << k.w << "x" << k.h;
        Destroy(full.gameObject());
        Destroy(right.gameObject());
        // Lets the destruction finish, so the next screen size starts without these two boxes.
        platform.Frames(1);
    }
}

TEST_F(RectTransformTest, CanvasFollowsTheCamera) {
    camera->transform().localPosition = {3, -2, -10};
    camera->orthographicSize = 2.5f;
    // 108 units are a tenth of the canvas height, so half a world unit, and the corners lie 0.25
    // from the camera's centre. No frame runs after the camera changes, so the corners must come
    // from its current values.
    RectTransform& box = Box("B", canvasRect(), {0, 0}, {108, 108});
    std::array<Vector3, 4> c;
    box.GetWorldCorners(c);
    // 1080 canvas units span the camera's 5 world units.
    ExpectNear(Vector2(c[0]), {3 - 0.25f, -2 - 0.25f});
    ExpectNear(Vector2(c[2]), {3 + 0.25f, -2 + 0.25f});
}

}  // namespace

namespace {

// The screen's safe margins: what a root canvas places at an edge moves inside them, and what
// stretches across an axis still covers the screen on it.
TEST_F(RectTransformTest, SafeMarginsMoveEdgeAnchoredControlsInsideButLetStretchedOnesFill) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot;
        Vector2 expectedMin, expectedMax;  // canvas units from the canvas centre
    };
    // On 1920 x 1080 a pixel is a canvas unit; margins: left 47, right 47, top 0, bottom 21.
    const Case cases[] = {
        {"top left", {0, 1}, {0, 1}, {0, 1}, {-960 + 47, 540 - 100}, {-960 + 47 + 100, 540}},
        {"bottom right", {1, 0}, {1, 0}, {1, 0}, {960 - 47 - 100, -540 + 21}, {960 - 47, -540 + 21 + 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-960, -540}, {960, 540}},
        {"stretched across, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {-960, -540 + 21}, {960, -540 + 21 + 100}},
    };
    engine.SetSafeMargins({47, 47, 0, 21});
    for (const Case& c : cases) {
        RectTransform& rt = Box(c.what, canvasRect(), {0, 0}, {100, 100});
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        if (c.anchorMin != c.anchorMax) rt.sizeDelta = {c.anchorMin.x == c.anchorMax.x ? 100.0f : 0, c.anchorMin.y == c.anchorMax.y ? 100.0f : 0};
        std::array<Vector3, 4> corners;
        rt.GetWorldCorners(corners);
        SCOPED_TRACE(c.what);
        ExpectNear(Vector2(corners[0]) / Scale(), c.expectedMin, 0.05f);
        ExpectNear(Vector2(corners[2]) / Scale(), c.expectedMax, 0.05f);
    }
    // Inside a rectangle stretched over the screen, the same.
    RectTransform& layer = Box("Layer", canvasRect(), {0, 0}, {0, 0});
    layer.Stretch();
    RectTransform& corner = Box("Corner", layer, {0, 0}, {100, 100});
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    std::array<Vector3, 4> at;
    corner.GetWorldCorners(at);
    ExpectNear(Vector2(at[1]) / Scale(), {-960 + 47, 540}, 0.05f);
    // A centred panel is centred in what the margins leave (21 at the bottom, none at the top), and
    // what sits in it only follows it.
    RectTransform& panel = Box("Panel", canvasRect(), {0, 0}, {400, 200});
    RectTransform& inner = Box("Inner", panel, {0, 0}, {50, 50});
    inner.anchorMin = inner.anchorMax = inner.pivot = {0, 1};
    std::array<Vector3, 4> corners;
    inner.GetWorldCorners(corners);
    ExpectNear(Vector2(corners[1]) / Scale(), {-200, 100 + 10.5f}, 0.05f);
}

}  // namespace
