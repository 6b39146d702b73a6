// Layered commands: when two layers show the same picture, and a renderer without layer pictures
// drawing a layer's commands as they are.
#include <vector>

#include "engine/platform/sdl/layer_pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawn_as_one.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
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
        // A part cut at the layer's edge gets its uv and colour interpolated where the cut falls.
        {"uv and colour rounded", changed([](auto& c) { c[1].triangles[0].uv.y -= 1e-6f, c[1].triangles[0].color.g += 1e-6f; }), origin, true},
        {"a part fewer", {card[0]}, origin, false},
        {"another text", changed([](auto& c) { c[0].isText = true, c[0].text = "A"; }), origin, false},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::SameLayer(card, origin, c.other, c.otherOrigin, kPpu), c.same) << c.what;
}

using LayerOfACard = SdlFixture;

// What the album's cards are: a frame with a mask, a cover as big as the card, a turned stroke
// reaching past the card's edge (cut there), sliding to places between pixels.
TEST_F(LayerOfACard, ACardSlidingToAnyPlaceKeepsItsPicture) {
    auto& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    auto box = [](const std::string& name, Transform& parent, Vector2 at, Vector2 size) -> GameObject& {
        auto& go = GameObject::Create(name, &parent);
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        go.AddComponent<Image>();
        return go;
    };
    GameObject& card = box("Card", root.transform(), {0, 0}, {220, 315});
    card.AddComponent<RectMask2D>();
    card.AddComponent<DrawnAsOne>();
    box("Stroke", card.transform(), {60, 40}, {30, 400}).transform().localEulerAngles = {0, 0, 33};
    auto* cover = box("Cover", card.transform(), {0, 0}, {0, 0}).GetComponent<RectTransform>();
    cover->anchorMin = {0, 0};
    cover->anchorMax = {1, 1};

    auto layer = [&](float x) {
        card.GetComponent<RectTransform>()->anchoredPosition = {x, 0.37f};
        DrawList list = engine.service<DrawListBuilder>().Build();
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.empty() ? DrawCommand{} : list.commands[0];
    };
    const DrawCommand first = layer(-300);
    ASSERT_EQ(first.layer.size(), 3u);
    for (float x = -299.9f; x < 300; x += 7.31f) {
        const DrawCommand moved = layer(x);
        EXPECT_TRUE(sdl::SameLayer(first.layer, {first.layerMin.x, first.layerMax.y}, moved.layer,
                                   {moved.layerMin.x, moved.layerMax.y}, kPixelsPerUnit))
            << "at " << x;
    }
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
