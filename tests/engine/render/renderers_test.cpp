// Tests of sprites, lines and particles as draw commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

SpritePtr MakeSprite(float w, float h, float ppu = 100) {
    auto s = std::make_shared<Sprite>();
    s->name = "Balon";
    s->texture = "ui/balon.svg";
    s->width = w;
    s->height = h;
    // With the texture twice as wide as the sprite and x = w, u runs from w / 2w = 0.5 to 1.
    s->textureWidth = w * 2;
    s->textureHeight = h;
    s->x = w;  // the right half of its texture
    s->pixelsPerUnit = ppu;
    return s;
}

struct RenderFixture : ::testing::Test {
    Engine engine;
    // The platform is built from the engine, so the engine has to be declared first. The step of
    // 0.125 s is exact in binary: four frames add up to exactly 0.5 s and eight to 1 s.
    HeadlessPlatform platform{engine, 0.125f};
    DrawList Build() { return engine.service<DrawListBuilder>().Build(); }

    // Returns the first command with this source, or null when there is none. The pointer leads
    // into `list` and dies with it or when the list is assigned again, so a caller that reads the
    // command keeps the list in a variable.
    static const DrawCommand* Find(const DrawList& list, const std::string& source) {
        for (auto& c : list.commands)
            if (c.source == source) return &c;
        return nullptr;
    }
    static std::vector<std::string> Order(const DrawList& list) {
        std::vector<std::string> out;
        for (auto& c : list.commands) out.push_back(c.source);
        return out;
    }
};

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

}  // namespace

TEST_F(RenderFixture, ASpriteIsAQuadOfItsWorldSizeAtItsPlacement) {
    auto& go = GameObject::Create("Balloon");
    go.transform().localPosition = {1, 1};
    go.transform().localScale = {2, 2, 1};
    auto& r = go.AddComponent<SpriteRenderer>();
    r.sprite = MakeSprite(200, 100);  // 2 x 1 units
    r.color = Color{1, 0, 0, 0.5f};

    // The sprite is centred on its object: 4 x 2 units around (1, 1) span x from -1 to 3 and y
    // from 0 to 2.
    DrawList list = Build();
    const DrawCommand* cmd = Find(list, "Balloon");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->texture, "ui/balon.svg");
    ASSERT_EQ(cmd->triangles.size(), 6u);
    // Corners bottom-left, top-left, top-right of the first triangle; scale 2 makes it 4 x 2.
    ExpectNear(cmd->triangles[0].position, {-1, 0});
    ExpectNear(cmd->triangles[1].position, {-1, 2});
    ExpectNear(cmd->triangles[2].position, {3, 2});
    ExpectNear(cmd->triangles[0].uv, {0.5f, 1});
    ExpectNear(cmd->triangles[2].uv, {1, 0});
    EXPECT_EQ(cmd->triangles[0].color, r.color);

    r.flipX = true;
    // The assignment replaces the commands that `cmd` pointed into, so the command is looked up
    // again. The flip swaps u between left and right and leaves v alone.
    cmd = Find(list = Build(), "Balloon");
    ExpectNear(cmd->triangles[0].uv, {1, 1});
    ExpectNear(cmd->triangles[2].uv, {0.5f, 0});

    r.sprite = nullptr;
    EXPECT_EQ(Find(list = Build(), "Balloon"), nullptr);
}

TEST_F(RenderFixture, WorldRenderersAreDrawnBySortingOrderAndOnlyWhileEnabled) {
    auto& front = GameObject::Create("Front").AddComponent<SpriteRenderer>();
    front.sprite = MakeSprite(10, 10);
    front.sortingOrder = 5;
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0}, {1, 0}});
    line.sortingOrder = 2;
    auto& back = GameObject::Create("Back").AddComponent<SpriteRenderer>();
    back.sprite = MakeSprite(10, 10);
    back.sortingOrder = -3;
    auto& same = GameObject::Create("SameAsLine").AddComponent<SpriteRenderer>();
    same.sprite = MakeSprite(10, 10);
    // This ties with the line's order, and the line, created earlier, is expected to be drawn
    // first.
    same.sortingOrder = 2;

    EXPECT_EQ(Order(Build()), (std::vector<std::string>{"Back", "Line", "SameAsLine", "Front"}));
    front.set_enabled(false);
    line.gameObject().SetActive(false);
    EXPECT_EQ(Order(Build()), (std::vector<std::string>{"Back", "SameAsLine"}));
    Destroy(back.gameObject());
    // Destroy does not take effect at once, so a frame has to run before the list is built without
    // the object.
    platform.Frames(1);
    EXPECT_EQ(Order(Build()), (std::vector<std::string>{"SameAsLine"}));
}

TEST_F(RenderFixture, ALineRunsItsWidthAndColourFromStartToEnd) {
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0}, {2, 0}, {4, 0}});
    line.startWidth = 1;
    line.endWidth = 0.5f;
    line.startColor = Color{1, 0, 0, 1};
    line.endColor = Color{0, 0, 1, 1};

    DrawList list = Build();
    const DrawCommand* cmd = Find(list, "Line");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->texture.empty());
    ASSERT_EQ(cmd->triangles.size(), 12u);  // one quad a segment
    const auto& t = cmd->triangles;
    // Vertices 0 and 1 are the two edges of the start, half its width of 1 to each side of the
    // line. Vertex 11 is on the lower edge of the end, at half of 0.5.
    ExpectNear(t[0].position, {0, 0.5f});
    ExpectNear(t[1].position, {0, -0.5f});
    ExpectNear(t[2].position, {2, 0.375f});  // halfway: width 0.75
    ExpectNear(t[11].position, {4, -0.25f});
    EXPECT_EQ(t[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(t[2].color, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(t[11].color, (Color{0, 0, 1, 1}));
    // The texture runs along the line.
    ExpectNear(t[2].uv, {0.5f, 0});
    ExpectNear(t[11].uv, {1, 1});

    line.material.texture = "ui/dash.svg";
    EXPECT_EQ(Find(list = Build(), "Line")->texture, "ui/dash.svg");
}

// A plain line shows its own colour alone; a textured one shows the product of line and material
// colour. Multiplying in the plain case would darken the pencil line from (0.9, 0.3, 0.2) to
// (0.81, 0.09, 0.04). The last case gets its alpha from 1 * 0.5.
TEST_F(RenderFixture, AMaterialColourTintsOnlyALinesTexture) {
    const Color pencil{0.9f, 0.3f, 0.2f, 1}, half{1, 1, 1, 0.5f}, white = Color::white();
    struct Case {
        const char* what;
        std::string texture;
        Color lineColour, materialColour, shown;
    } cases[] = {
        // The matching game gives its line and the line's material the pencil's colour.
        {"plain line, both in one colour", "", pencil, pencil, pencil},
        {"plain line, half-clear material", "", white, half, white},
        {"textured line, white material", "ui/dash.svg", pencil, white, pencil},
        {"textured line, half-clear material", "ui/dash.svg", pencil, half, Color{0.9f, 0.3f, 0.2f, 0.5f}},
    };
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0}, {2, 0}});
    for (const Case& c : cases) {
        line.material.texture = c.texture;
        line.material.color = c.materialColour;
        // One colour at both ends gives each vertex the same expected value, so a single `shown`
        // serves the whole line.
        line.startColor = line.endColor = c.lineColour;
        DrawList list = Build();
        const DrawCommand* cmd = Find(list, "Line");
        ASSERT_NE(cmd, nullptr);
        auto shown = [&](const DrawVertex& v) {
            return std::abs(v.color.r - c.shown.r) < 1e-6f && std::abs(v.color.g - c.shown.g) < 1e-6f &&
                   std::abs(v.color.b - c.shown.b) < 1e-6f && std::abs(v.color.a - c.shown.a) < 1e-6f;
        };
        EXPECT_TRUE(std::all_of(cmd->triangles.begin(), cmd->triangles.end(), shown))
            << c.what << ": first vertex (" << cmd->triangles[0].color.r << ", " << cmd->triangles[0].color.g << ", "
            << cmd->triangles[0].color.b << ", " << cmd->triangles[0].color.a << ")";
    }
}

TEST_F(RenderFixture, ALineCornerIsMitredAndItsPointsCanBeLocal) {
    auto& go = GameObject::Create("Corner");
    go.transform().localPosition = {10, 0};
    auto& line = go.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = 2;
    // This makes three points. Point 0 is not set below and has to start at the origin for the
    // first segment to run along x.
    line.set_positionCount(3);
    line.SetPosition(1, {4, 0});
    line.SetPosition(2, {4, 4});
    EXPECT_EQ(line.GetPosition(2), (Vector3{4, 4}));

    DrawList list = Build();
    const auto& t = Find(list, "Corner")->triangles;
    // The corner's outer and inner edge points sit on the diagonal, one unit from each edge.
    ExpectNear(t[2].position, {13, 1});
    // The corner is at (14, 0) in the world: 10 from the object plus 4 from the local point. With
    // a half width of 1, the left edges y = 1 and x = 13 meet at (13, 1), and the right edges y =
    // -1 and x = 15 at (15, -1).
    ExpectNear(t[5].position, {15, -1});
    ExpectNear(t[6].position, {13, 1});
}

TEST_F(RenderFixture, ALineNeedsTwoDistinctPoints) {
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    EXPECT_EQ(Find(Build(), "Line"), nullptr);
    // Two equal points give a segment of length zero, which has no direction to lay a width
    // across.
    line.SetPositions({{1, 1}, {1, 1}});
    EXPECT_EQ(Find(Build(), "Line"), nullptr);
    LogRecorder log;
    // Index 5 is outside the two points, and the negative count becomes 0. Each call logs one
    // warning.
    line.SetPosition(5, {0, 0});
    line.set_positionCount(-1);
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

namespace {
std::vector<Vector2> Positions(const ParticleSystem& ps) {
    std::vector<Vector2> out;
    for (auto& p : ps.particles()) out.push_back(p.position);
    return out;
}
}  // namespace

TEST_F(RenderFixture, AParticleBurstPlaysOnEnableAndChangesSizeAndColourOverItsLife) {
    Random::InitState(7);
    auto& go = GameObject::Create("Sparkle");
    go.transform().localPosition = {2, 3};
    // Adding the component to an active object fires the burst at once, so the object is switched
    // off until the fields are set. SetActive(true) then emits the 12 particles without waiting
    // for a frame.
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.burstCount = 12;
    ps.startLifetime = 1;
    ps.startSpeedMin = ps.startSpeedMax = 2;
    ps.startSize = 1;
    ps.endSize = 0;
    ps.startColor = Color{1, 1, 0, 1};
    ps.endColor = Color{1, 1, 0, 0};
    EXPECT_FALSE(ps.isPlaying());

    go.SetActive(true);
    EXPECT_EQ(ps.particleCount(), 12);
    platform.Frames(4);
    for (auto& p : ps.particles()) {
        EXPECT_NEAR(Vector2::Distance(p.position, {2, 3}), 1.0f, 1e-4);  // 0.5 s at 2 units/s
        EXPECT_FLOAT_EQ(p.age, 0.5f);
    }
    DrawList list = Build();
    const DrawCommand* cmd = Find(list, "Sparkle");
    ASSERT_NE(cmd, nullptr);
    ASSERT_EQ(cmd->triangles.size(), 12u * 6);
    Vector2 c = ps.particles()[0].position;
    ExpectNear(cmd->triangles[0].position, c - Vector2{0.25f, 0.25f});  // size 0.5 at half life
    EXPECT_EQ(cmd->triangles[0].color, (Color{1, 1, 0, 0.5f}));

    // Eight frames make an age of 1 s, equal to the lifetime, and that already ends a particle.
    // With none left the system stops playing and draws nothing.
    platform.Frames(4);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(Find(Build(), "Sparkle"), nullptr);
}

TEST_F(RenderFixture, AParticleBurstRepeatsUnderTheSameSeed) {
    auto burst = [&](std::uint32_t seed) {
        // The seed has to be set before the component is added, because the burst draws its random
        // numbers then. Each call runs the same three frames, so the positions can be compared
        // exactly.
        Random::InitState(seed);
        auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
        ps.startSpeedMin = 1;
        ps.startSpeedMax = 3;
        ps.gravity = 9.8f;
        platform.Frames(3);
        return Positions(ps);
    };
    auto a = burst(42), b = burst(42), c = burst(43);
    EXPECT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(RenderFixture, AParticleSystemCanBeReplayedStoppedAndRefusesAbsurdBursts) {
    auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    ps.Play();
    // Adding the component already emitted the default 20; Play adds 20 more without clearing the
    // first.
    EXPECT_EQ(ps.particleCount(), 40);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    LogRecorder log;
    ps.Emit(-5);
    EXPECT_EQ(ps.particleCount(), 0);
    // 1 << 30 is over a thousand million, and the count is cut to 10000 with a warning. The -5
    // above emits nothing and also warns.
    ps.Emit(1 << 30);
    EXPECT_EQ(ps.particleCount(), 10000);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
}
