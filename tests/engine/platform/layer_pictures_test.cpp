// Layered commands: when two layers show the same picture, and a renderer without layer pictures
// drawing a layer's commands as they are.
#include <vector>

#include "engine/platform/sdl/layer_pictures.h"
#include "sdl_fixture.h"

namespace engine::test {
namespace {

// A plain quad from (x, y) to (x + w, y + h), world units.
DrawCommand Quad(float x, float y, float w, float h, Color c, std::string texture = {}) {
    DrawCommand cmd;
    cmd.texture = std::move(texture);
    auto v = [&](float px, float py, float u, float vv) { return DrawVertex{{px, py}, {u, vv}, c}; };
    cmd.triangles = {v(x, y, 0, 1), v(x, y + h, 0, 0), v(x + w, y + h, 1, 0), v(x, y, 0, 1), v(x + w, y + h, 1, 0), v(x + w, y, 1, 1)};
    return cmd;
}

std::vector<DrawCommand> Moved(std::vector<DrawCommand> parts, Vector2 by) {
    for (DrawCommand& p : parts)
        for (DrawVertex& v : p.triangles) v.position = v.position + by;
    return parts;
}

TEST(SameLayer, TheSamePartsWhereverTheLayerIsAndNothingElse) {
    constexpr float kPpu = 100;  // pixels a world unit
    const std::vector<DrawCommand> card = {Quad(0, 0, 2, 3, Color::white()), Quad(0.5f, 0.5f, 1, 1, {1, 0, 0, 1}, "a.svg")};
    const Vector2 origin{0, 3};
    struct Case {
        const char* what;
        std::vector<DrawCommand> other;
        Vector2 otherOrigin;
        bool same;
    };
    auto changed = [&](auto change) {
        std::vector<DrawCommand> c = card;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"the same", card, origin, true},
        {"moved with its layer", Moved(card, {7.25f, -1.5f}), origin + Vector2{7.25f, -1.5f}, true},
        {"a hundredth of a pixel off", Moved(card, {0.0001f, 0}), origin, true},
        {"a pixel off", Moved(card, {0.01f, 0}), origin, false},
        {"one part moved", changed([](auto& c) { c[1] = Moved({c[1]}, {0.02f, 0})[0]; }), origin, false},
        {"another picture", changed([](auto& c) { c[1].texture = "b.svg"; }), origin, false},
        {"another colour", changed([](auto& c) { c[1].triangles[0].color = {0, 1, 0, 1}; }), origin, false},
        {"another uv", changed([](auto& c) { c[1].triangles[0].uv = {0.5f, 1}; }), origin, false},
        {"a part fewer", {card[0]}, origin, false},
        {"another text", changed([](auto& c) { c[0].isText = true, c[0].text = "A"; }), origin, false},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::SameLayer(card, origin, c.other, c.otherOrigin, kPpu), c.same) << c.what;
}

using LayerFallback = SdlFixture;

TEST_F(LayerFallback, ARendererWithoutLayerPicturesDrawsTheLayersCommandsAsTheyAre) {
    sdl::LayerPictures layers(target_->renderer());
    EXPECT_FALSE(layers.Supported());  // the software renderer blends no premultiplied colours

    // A half-transparent green square over a red card, and the card's holder cut by a mask.
    const std::vector<DrawCommand> parts = {Quad(-2, -2, 4, 4, {1, 0, 0, 1}), Quad(-1, -1, 2, 2, {0, 1, 0, 0.5f})};
    DrawList flat, layered;
    flat.commands = parts;
    DrawCommand holder = Quad(-2, -2, 4, 4, Color::white());
    holder.layered = true;
    holder.layer = parts;
    holder.layerMin = {-2, -2};
    holder.layerMax = {2, 2};
    layered.commands = {holder};

    std::vector<SDL_Color> want, got;
    auto sample = [&](std::vector<SDL_Color>& out) {
        for (float x = -2.5f; x <= 2.5f; x += 0.25f)
            for (float y = -2.5f; y <= 2.5f; y += 0.5f) out.push_back(PixelAtWorld({x, y}));
    };
    Render(flat);
    sample(want);
    Render(layered);
    sample(got);
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(Near(got[i], want[i].r, want[i].g, want[i].b, 0)) << i << ": " << Describe(got[i]) << " for " << Describe(want[i]);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 128, 128, 0, 2)) << Describe(PixelAtWorld({0, 0}));
}

}  // namespace
}  // namespace engine::test
