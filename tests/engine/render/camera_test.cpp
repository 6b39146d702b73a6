// Tests of the camera's view and its screen-to-world conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"

using namespace engine;

namespace {

// The screen sizes, in pixels, at which the conversions are tried. For each one a camera turns
// points from screen to world and back, and its corners are compared with values worked out by
// hand. The later test asks the draw list builder for its view with no camera, with a tagged one
// beside an untagged one, and with the tagged one switched off.
struct Screenshape {
    std::string name;
    int width, height;
};

const std::vector<Screenshape> kShapes = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"19.5:9", 2340, 1080}};

// The tag is what makes this the main camera, and the size is half the height of the view in world
// units.
Camera& MainCamera(Vector3 at, float size) {
    auto& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().localPosition = at;
    auto& cam = go.AddComponent<Camera>();
    cam.orthographicSize = size;
    return cam;
}

}  // namespace

TEST(CameraConversions, ScreenAndWorldPointsRoundTripAtEveryScreenShape) {
    for (const Screenshape& s : kShapes) {
        SCOPED_TRACE(s.name);
        // Must come before MainCamera, which creates its object without being handed an engine.
        Engine engine;
        engine.SetScreenSize(s.width, s.height);
        // Placed off the origin on both axes, so a conversion that forgot the camera's position
        // would fail.
        Camera& cam = MainCamera({2, -1, -10}, 5);
        float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        EXPECT_FLOAT_EQ(cam.aspect(), w / h);

        for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{w, h, 0}, Vector3{w / 2, h / 2, 3}, Vector3{123, 456, 0},
                               Vector3{w * 0.9f, h * 0.1f, 0}}) {
            // At 1080 pixels for 10 units, a ten-thousandth of a unit is about a hundredth of a
            // pixel, so the two tolerances ask for much the same precision.
            Vector3 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen));
            EXPECT_NEAR(back.x, screen.x, 1e-2) << screen.x << ", " << screen.y;
            EXPECT_NEAR(back.y, screen.y, 1e-2);
            EXPECT_EQ(back.z, screen.z);
        }
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-3.5f, 4.25f, 0}, Vector3{7, -6, 1}}) {
            Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(world));
            EXPECT_NEAR(back.x, world.x, 1e-4);
            EXPECT_NEAR(back.y, world.y, 1e-4);
        }

        // The screen's corners are the view's corners: height fixed by the size, width by the aspect.
        Vector3 bottomLeft = cam.ScreenToWorldPoint({0, 0, 0});
        Vector3 topRight = cam.ScreenToWorldPoint({w, h, 0});
        // The camera is at y = -1 with size 5, so the view runs from -6 to 4. At 1920 x 1080 it is
        // 10 x 1920 / 1080 = 17.78 units wide, centred on x = 2.
        EXPECT_NEAR(bottomLeft.y, -6, 1e-4);
        EXPECT_NEAR(topRight.y, 4, 1e-4);
        EXPECT_NEAR(topRight.x - bottomLeft.x, 10 * w / h, 1e-4);
        EXPECT_NEAR((topRight.x + bottomLeft.x) / 2, 2, 1e-4);
    }
}

TEST(DrawListView, BuildTakesTheViewFromTheMainCamera) {
    Engine engine;
    engine.SetScreenSize(2340, 1080);
    auto& builder = engine.service<DrawListBuilder>();

    // With no camera the aspect still comes from the screen, and the centre falls back to the
    // origin.
    DrawList none = builder.Build();
    EXPECT_FLOAT_EQ(none.aspect, 2340.0f / 1080.0f);
    EXPECT_EQ(none.cameraCenter, Vector2::zero());

    // A camera without the tag is not the main one.
    auto& other = GameObject::Create("Other").AddComponent<Camera>();
    // 9, 6 and the default 5 all differ, so the size in the list tells which camera was used.
    other.orthographicSize = 9;
    Camera& cam = MainCamera({3, 4, -10}, 6);
    cam.backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    DrawList view = builder.Build();
    EXPECT_EQ(view.cameraCenter, (Vector2{3, 4}));
    EXPECT_EQ(view.orthographicSize, 6);
    EXPECT_FLOAT_EQ(view.aspect, 2340.0f / 1080.0f);
    EXPECT_EQ(view.clearColor, cam.backgroundColor);

    // An inactive main camera counts as none: the size returns to 5 and is not taken from the
    // untagged camera, which is still active.
    cam.gameObject().SetActive(false);
    EXPECT_EQ(builder.Build().orthographicSize, 5);
}
