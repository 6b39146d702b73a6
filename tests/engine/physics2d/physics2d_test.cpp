// Tests of 2D colliders, ray tests and point tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Places colliders in a fresh engine and checks which of them ray and point queries return. Box
// and Circle make a named object, set its place and then its shape. HitName casts a ray with no
// direction, which asks what lies at a point, and turns the hit into a name, or an empty string
// for none. Only the test of destroyed colliders runs a frame; elsewhere a query must see a change
// to a transform, an enabled flag or a shape at once.
struct PhysicsFixture : ::testing::Test {
    Engine engine;
    // Built from engine, so it must be declared after it: members are initialised in the order of
    // their declaration.
    HeadlessPlatform platform{engine};

    BoxCollider2D& Box(const std::string& name, Vector3 at, Vector2 size = {1, 1}) {
        auto& go = GameObject::Create(name);
        go.transform().localPosition = at;
        auto& b = go.AddComponent<BoxCollider2D>();
        b.size = size;
        return b;
    }
    CircleCollider2D& Circle(const std::string& name, Vector3 at, float radius) {
        auto& go = GameObject::Create(name);
        go.transform().localPosition = at;
        auto& c = go.AddComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
    static std::string HitName(Vector2 p) {
        auto hit = Physics2D::Raycast(p, Vector2::zero());
        return hit ? hit.collider->name() : "";
    }
};

}  // namespace

TEST_F(PhysicsFixture, RaycastIgnoresDisabledCollidersAndInactiveObjects) {
    auto& front = Box("Front", {0, 0});
    auto& back = Box("Back", {0, 0});  // created later: on top while enabled
    EXPECT_EQ(HitName({0, 0}), "Back");
    back.set_enabled(false);
    EXPECT_EQ(HitName({0, 0}), "Front");
    front.gameObject().SetActive(false);
    EXPECT_EQ(HitName({0, 0}), "");
    // The point query has to agree with the ray query about what is switched off.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    front.gameObject().SetActive(true);
    back.set_enabled(true);
    EXPECT_EQ(HitName({0, 0}), "Back");
}

TEST_F(PhysicsFixture, RaycastFindsAColliderWhereItsTransformMovedTo) {
    auto& box = Box("Stroke", {0, 0});
    auto& circle = Circle("Dot", {5, 0}, 0.5f);
    // The unit box now covers x 2.5 to 3.5 and y 1.5 to 2.5, so (3.4, 2.4) lies just inside its
    // corner and the old place is empty.
    box.transform().localPosition = {3, 2};
    circle.transform().SetPosition({-4, -1});
    EXPECT_EQ(HitName({0, 0}), "");
    EXPECT_EQ(HitName({3.4f, 2.4f}), "Stroke");
    // The point is 0.3 off the centre on both axes, about 0.42 away and within the radius of 0.5.
    EXPECT_EQ(HitName({-4.3f, -1.3f}), "Dot");
    EXPECT_EQ(HitName({5, 0}), "");

    // Following a parent counts too.
    auto& parent = GameObject::Create("Letter");
    // With false the box keeps its local position (3, 2) instead of its world place, so a parent
    // at (10, 0) puts it at (13, 2).
    box.transform().SetParent(&parent.transform(), false);
    parent.transform().localPosition = {10, 0};
    EXPECT_EQ(HitName({13, 2}), "Stroke");
}

TEST_F(PhysicsFixture, ShapesFollowOffsetRotationAndScale) {
    auto& box = Box("Box", {0, 0}, {2, 1});
    box.offset = {1, 0};
    box.transform().localEulerAngles.z = 90;  // the box now runs up the y axis from 0 to 4
    // Scale acts along the box's own axes, before the rotation: its length doubles to 4, while its
    // half width stays 0.5. That is why x 0.45 hits and x 0.6 misses.
    box.transform().localScale = {2, 1, 1};
    auto& circle = Circle("Circle", {10, 0}, 0.5f);
    circle.offset = {0, 1};
    // The negative y scale also flips the offset, which puts the centre at (10, -1). The larger
    // scale, 3, sets the radius: points 1.4 away hit, and (10, 0.6), at 1.6, misses.
    circle.transform().localScale = {3, -1, 1};  // stays round, radius 1.5

    struct Case {
        Vector2 point;
        std::string hit;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 0.1f}, "Box"}, {{0, 3.9f}, "Box"}, {{0.45f, 2}, "Box"}, {{0.6f, 2}, ""}, {{0, -0.1f}, ""},
             {{2, 0}, ""}, {{10, -1}, "Circle"}, {{11.4f, -1}, "Circle"}, {{10, 0.6f}, ""}, {{10, -2.4f}, "Circle"}}) {
        EXPECT_EQ(HitName(c.point), c.hit) << "at " << c.point.x << ", " << c.point.y;
    }
}

TEST_F(PhysicsFixture, WithSeveralUnderThePointTheOneDrawnOnTopWins) {
    auto& high = Box("High", {0, 0});
    high.gameObject().AddComponent<SpriteRenderer>().sortingOrder = 5;
    Box("Plain", {0, 0});
    auto& low = Box("Low", {0, 0});
    // Below zero, so it has to come after the boxes that have no renderer.
    low.gameObject().AddComponent<SpriteRenderer>().sortingOrder = -1;
    Box("Later", {0, 0});

    EXPECT_EQ(HitName({0, 0}), "High");
    std::vector<std::string> order;
    for (Collider2D* c : Physics2D::OverlapPointAll({0, 0})) order.push_back(c->name());
    // Boxes without a renderer rank as order 0, between 5 and -1. "Later" and "Plain" tie there,
    // and the one created last comes first.
    EXPECT_EQ(order, (std::vector<std::string>{"High", "Later", "Plain", "Low"}));
}

TEST_F(PhysicsFixture, ARayWithADirectionHitsTheNearestShapeAlongIt) {
    Box("Far", {6, 0});
    Circle("Near", {3, 0}, 0.5f);
    Box("Behind", {-3, 0});
    // The direction has length 2, yet the distance is in world units: the circle at x 3 with
    // radius 0.5 is met at 2.5, ahead of "Far" at 5.5.
    auto hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());

    // The limit of 2 ends the ray before the circle's edge at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}).collider->name(), "Behind");
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, nullptr);
    // Starting inside a shape hits it at once.
    auto inside = Physics2D::Raycast({6, 0.2f}, {0, 1});
    EXPECT_EQ(inside.collider->name(), "Far");
    EXPECT_EQ(inside.distance, 0);
}

TEST_F(PhysicsFixture, ADestroyedColliderIsGoneAfterTheFrameAndADegenerateOneHitsNothing) {
    auto& box = Box("Box", {0, 0});
    Destroy(box.gameObject());
    // Destroy takes effect at the end of a frame, so one must run before the query.
    platform.Frames(1);
    EXPECT_EQ(HitName({0, 0}), "");

    auto& flat = Box("Flat", {0, 0});
    // A zero x scale flattens the box to a line at x 0. Neither a point on that line nor a ray
    // crossing it counts as a hit.
    flat.transform().localScale = {0, 1, 1};
    EXPECT_EQ(HitName({0, 0}), "");
    EXPECT_FALSE(Physics2D::Raycast({-1, 0}, {1, 0}));
}
