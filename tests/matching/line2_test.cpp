// Line points, colour, the arrow's heading and the retraction of a released drag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "matching/line2.h"
#include "support/engine_fixture.h"

namespace {

// Checks how a line between two points is drawn, coloured, pointed and pulled back. The
// constructor boots a small scene holding a Line2, its renderer and, unless told otherwise, an
// arrow object, then runs a frame so that the components are initialised before a test touches
// them. Tests set points or flags directly, step the platform's frames and read the result from
// the line, its renderer and the arrow. The parameterised suites inherit the scene, while the
// plain tests make one as a local.
struct LineScene : support::EngineFixture {
    explicit LineScene(bool withArrow = true) {
        Register("Line", [withArrow] {
            auto& go = engine::GameObject::Create("DraggingLine");
            go.AddComponent<engine::LineRenderer>();
            auto& line = go.AddComponent<Line2>();
            if (withArrow) {
                auto& arrow = engine::GameObject::Create("LineArrow");
                arrow.AddComponent<engine::SpriteRenderer>();
                line.lineArrow = arrow;
            }
        });
        engine.Boot("Line");
        platform.Frames(1);
    }
    Line2& line() { return *engine::GameObject::Find("DraggingLine")->GetComponent<Line2>(); }
    engine::GameObject& arrow() { return *line().lineArrow; }
    // A released drag from (0,0) with its end at (x, y), as the engine leaves it.
    void Released(float x, float y) {
        line().SetFirstPoint({0, 0, 0});
        line().SetSecondPoint({x, y, 0});
        arrow().transform().SetPosition({x, y, 0});
        // No frame runs inside this helper, so the next frame a test steps is the first step of
        // the retraction and starts exactly from (x, y).
        line().isLerping = true;
    }
};

// The z passed in is dropped: 9 becomes the configured 2 for the first point and the default 1 for
// the second. Both setters also write through to the renderer, so no extra frame is needed before
// reading it.
TEST(Line, PointsTakeTheirConfiguredDepthAndReachTheRenderer) {
    LineScene f;
    f.line().firstPointZPosition = 2;
    f.line().SetFirstPoint({1, 2, 9});
    f.line().SetSecondPoint({3, 4, 9});
    EXPECT_EQ(f.line().firstPoint, (engine::Vector3{1, 2, 2}));
    EXPECT_EQ(f.line().secondPoint, (engine::Vector3{3, 4, 1}));
    auto& renderer = *f.line().lineRenderer;
    ASSERT_EQ(renderer.positionCount(), 2);
    EXPECT_EQ(renderer.GetPosition(0), f.line().firstPoint);
    EXPECT_EQ(renderer.GetPosition(1), f.line().secondPoint);
    EXPECT_FLOAT_EQ(renderer.startWidth, 0.22f);
    EXPECT_EQ(renderer.material.shader, "GUI/Text Shader");
}

// The component is added after the boot and no frame follows, so its initialisation has not run.
// SetColor must then leave the stored colour at its default white.
TEST(Line, ColourBeforeInitIsIgnored) {
    support::EngineFixture f;
    f.Register("Bare", [] { engine::GameObject::Create("L").AddComponent<engine::LineRenderer>(); });
    f.engine.Boot("Bare");
    auto& go = *engine::GameObject::Find("L");
    auto& line = go.AddComponent<Line2>();  // not started yet
    line.SetColor({0, 0, 1, 1});
    EXPECT_EQ(line.lineColor, engine::Color::white());
}

TEST(Line, ColourAfterInitTintsLineAndArrow) {
    LineScene g;
    g.line().SetColor({0, 0, 1, 1});
    EXPECT_EQ(g.line().lineColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(g.line().lineRenderer->startColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(g.arrow().GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0, 0, 1, 1}));
}

struct ArrowCase {
    engine::Vector3 at;
    float angle;  // the arrow turns so that "up" in its picture points away from the start
};

class ArrowHeading : public LineScene, public testing::TestWithParam<ArrowCase> {};

// The heading is the direction from the first point to the arrow, less 90 degrees because the
// picture points up. For (1, 1) that is 45 - 90 = -45, and for (-2, 0) it is 180 - 90 = 90.
TEST_P(ArrowHeading, PointsAwayFromTheStart) {
    line().SetFirstPoint({0, 0, 0});
    arrow().transform().SetPosition(GetParam().at);
    platform.Frames(1);
    EXPECT_NEAR(arrow().transform().eulerAngles().z, GetParam().angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ArrowHeading,
                         testing::Values(ArrowCase{{0, 2, 0}, 0}, ArrowCase{{2, 0, 0}, -90}, ArrowCase{{-2, 0, 0}, 90},
                                         ArrowCase{{1, 1, 0}, -45}));

struct RetractCase {
    float frameSeconds;
    float endX;     // where the end starts, from the start at (0, 0)
    bool arrived;   // after one frame
    float expectX;  // the end after one frame
};

class Retraction : public LineScene, public testing::TestWithParam<RetractCase> {};

TEST_P(Retraction, MovesByTheClampedFraction) {
    const RetractCase c = GetParam();
    Released(c.endX, 0);
    // The step length has to be set before the frame, as the fraction moved is 5 times the frame's
    // seconds, limited to 1. With 0.1 s an end at 3 goes to 1.5; one at 0.2 goes to 0.1, counts as
    // arrived and is put on the start, so 0 is expected.
    platform.SetStep(c.frameSeconds);
    platform.Frames(1);
    EXPECT_EQ(!line().isLerping, c.arrived);
    EXPECT_EQ(arrow().activeSelf(), !c.arrived);
    EXPECT_NEAR(line().secondPoint.x, c.expectX, 1e-5f);
    EXPECT_NEAR(line().lineRenderer->GetPosition(1).x, c.expectX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Steps, Retraction,
                         testing::Values(RetractCase{0.2f, 3, true, 0},           // t = 5 x 0.2 = 1
                                         RetractCase{0.3f, 3, true, 0},           // clamped to 1
                                         RetractCase{0.1f, 3, false, 1.5f},       // half way
                                         RetractCase{0.1f, 0.2f, true, 0},        // 0.1 away counts as arrived
                                         RetractCase{0.1f, 0.2002f, false, 0.1001f}));

// The end still closes in on the start by a fraction of the remaining distance each frame, so it
// drops below 0.01, but the flag stays set when there is no arrow.
TEST(Retraction, WithoutAnArrowItNeverEnds) {
    LineScene f(false);
    f.line().SetFirstPoint({0, 0, 0});
    f.line().SetSecondPoint({2, 0, 0});
    f.line().isLerping = true;
    f.platform.Seconds(5);
    EXPECT_TRUE(f.line().isLerping);
    EXPECT_LT(f.line().secondPoint.x, 0.01f);
}

// The points end at z = 1 because Reset keeps their default depth, while the arrow goes to z = 0.
// Released leaves isLerping on, so the check for false shows that Reset cleared it.
TEST(Line, ResetPutsBothPointsAtTheOriginAndHidesTheArrow) {
    LineScene f;
    f.Released(2, 2);
    f.line().Reset();
    EXPECT_EQ(f.line().firstPoint, (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(f.line().secondPoint, (engine::Vector3{0, 0, 1}));
    EXPECT_FALSE(f.line().isLerping);
    EXPECT_FALSE(f.arrow().activeSelf());
    EXPECT_EQ(f.arrow().transform().position(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
