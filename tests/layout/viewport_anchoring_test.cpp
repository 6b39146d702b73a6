// Tests of camera sizing and anchoring to the visible area.
#include <gtest/gtest.h>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "layout/anchor_object.h"
#include "layout/camera_viewport_handler.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Boots a scene with nothing in it, so the cameras and anchors are those a test makes itself, in
// the order it makes them.
struct Viewport : support::EngineFixture, ::testing::Test {
    Viewport() {
        engine.registry().Register("Empty", [](Scene&) {});
        engine.Boot("Empty");
    }

    static CameraViewportHandler& MakeHandler(float units, CameraViewportHandler::Constraint c, Vector3 at = {}) {
        auto& go = GameObject::Create("Main Camera");
        go.tag = "MainCamera";
        go.transform().localPosition = at;
        go.AddComponent<Camera>();
        go.SetActive(false);  // configure before Awake, as a scene author would
        auto& h = go.AddComponent<CameraViewportHandler>();
        h.UnitsSize = units;
        h.constraint = c;
        go.SetActive(true);
        return h;
    }
    // Type and offset are set after AddComponent has returned, on an object that is already
    // active, so the anchor must not depend on them when it wakes up.
    static AnchorObject& MakeAnchor(AnchorObject::AnchorType type, Vector3 offset) {
        auto& go = GameObject::Create("Corner");
        auto& a = go.AddComponent<AnchorObject>();
        a.anchorType = type;
        a.anchorOffset = offset;
        return a;
    }
};

// The positions come out of float divisions by the aspect ratio, hence a tolerance instead of
// equality.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(Viewport, PortraitAndLandscapeConstraintsSizeTheCameraAndPlaceTheNinePoints) {
    struct Case {
        int w, h;
        float units;
        CameraViewportHandler::Constraint constraint;
        float halfSize;
    };
    using C = CameraViewportHandler::Constraint;
    // Portrait takes the units as the visible height, so the half size is 10 / 2 = 5. Landscape
    // takes them as the width: 10 * 1080 / 1920 / 2 = 2.8125, and 8 * 1536 / 2048 / 2 = 3.
    const Case cases[] = {
        {1080, 1920, 10, C::Portrait, 5},                   // 16:9 portrait
        {1920, 1080, 10, C::Landscape, 10 * 1080.0f / 1920 * 0.5f},
        {2048, 1536, 8, C::Landscape, 8 * 1536.0f / 2048 * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // The size has to be set before the handler is made, which works out the camera from it.
        // Loading the empty scene again removes the handler of the previous case.
        engine.SetScreenSize(c.w, c.h);
        SceneManager::LoadScene("Empty");
        platform.Frames(1);
        // The camera stands off the origin, so the nine points must be centred on x 3 and y -2,
        // while their z is 0 and not the camera's -10.
        auto& h = MakeHandler(c.units, c.constraint, {3, -2, -10});
        auto* cam = h.GetComponent<Camera>();
        const float aspect = static_cast<float>(c.w) / c.h;
        EXPECT_NEAR(cam->orthographicSize, c.halfSize, 1e-4f);
        EXPECT_NEAR(h.Height(), 2 * c.halfSize, 1e-4f);
        EXPECT_NEAR(h.Width(), 2 * c.halfSize * aspect, 1e-4f);
        // In the first case the width is 10 * 0.5625 = 5.625, so the edges are at 0.1875 and
        // 5.8125 across and at -7 and 3 up.
        const float l = 3 - h.Width() / 2, r = 3 + h.Width() / 2, b = -2 - h.Height() / 2, t = -2 + h.Height() / 2;
        ExpectNear(h.BottomLeft(), {l, b, 0});
        ExpectNear(h.BottomCenter(), {3, b, 0});
        ExpectNear(h.BottomRight(), {r, b, 0});
        ExpectNear(h.MiddleLeft(), {l, -2, 0});
        ExpectNear(h.MiddleCenter(), {3, -2, 0});
        ExpectNear(h.MiddleRight(), {r, -2, 0});
        ExpectNear(h.TopLeft(), {l, t, 0});
        ExpectNear(h.TopCenter(), {3, t, 0});
        ExpectNear(h.TopRight(), {r, t, 0});
        EXPECT_EQ(CameraViewportHandler::Instance(), &h);
    }
}

TEST_F(Viewport, AnchorMadeWithTheHandlerMovesQuietlyOneMadeEarlierReportsItsWait) {
    engine.SetScreenSize(1920, 1080);
    // The anchor is made first, but no frame runs until the handler exists too, so its first look
    // already succeeds and nothing is logged.
    auto& quiet = MakeAnchor(AnchorObject::AnchorType::TopRight, {-1, -1, 0});
    auto& handler = MakeHandler(10, CameraViewportHandler::Constraint::Portrait);
    platform.Frames(1);
    ExpectNear(quiet.transform().position(), handler.TopRight() + Vector3{-1, -1, 0});
    EXPECT_TRUE(log.Texts().empty());

    SceneManager::LoadScene("Empty");
    platform.Frames(1);
    EXPECT_EQ(CameraViewportHandler::Instance(), nullptr) << "the old scene's handler is gone";
    // Now frames do run without a handler: the anchor must keep waiting, and it reports the wait
    // only once it has found one.
    auto& early = MakeAnchor(AnchorObject::AnchorType::BottomCenter, {0, 0.5f, 0});
    platform.Frames(3);
    EXPECT_TRUE(early.waiting());
    // Four failed looks: one at its start and one at the end of each of the three frames.
    auto& h2 = MakeHandler(10, CameraViewportHandler::Constraint::Portrait);
    platform.Frames(1);
    ExpectNear(early.transform().position(), h2.BottomCenter() + Vector3{0, 0.5f, 0});
    EXPECT_FALSE(early.waiting());
    // The text has to match what the anchor logs, including the number of frames, so rewording the
    // message there means changing it here.
    EXPECT_EQ(log.Count("CameraAnchor found CameraFit instance after waiting 4 frame(s). You might want to check that "
                        "CameraFit has an earlie execution order."),
              1)
        << ::testing::PrintToString(log.Texts());
}

// 42 is no named anchor type. A handler is present, so the anchor does not just wait: it must meet
// the unknown type and leave the position alone.
TEST_F(Viewport, UnknownAnchorTypeLeavesTheObjectWhereItIs) {
    MakeHandler(10, CameraViewportHandler::Constraint::Portrait);
    auto& a = MakeAnchor(static_cast<AnchorObject::AnchorType>(42), {});
    a.transform().localPosition = {7, 7, 0};
    platform.Frames(2);
    ExpectNear(a.transform().position(), {7, 7, 0});
}
