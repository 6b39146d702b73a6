// Every screen's background covers the screen at its own shape, on phones, tablets and the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/asset_provider.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas.h"
#include "menu_play_fixture.h"

namespace {

// Backgrounds at the 1920 x 1080 of the app's own; every other picture a placeholder.
class BackgroundSizes : public engine::AssetLoader {
public:
    // The test below needs a background's true size to compare shapes. The search at position 0 is
    // a prefix test, so a key such as ui/flag_en.svg gets null.
    engine::SpritePtr LoadSprite(const std::string& key) override {
        if (key.rfind("ui/bg_", 0) != 0) return nullptr;
        auto s = std::make_shared<engine::Sprite>();
        s->name = key;
        s->texture = key;
        s->width = s->textureWidth = 1920;
        s->height = s->textureHeight = 1080;
        return s;
    }
    engine::AudioClipPtr LoadClip(const std::string&) override { return nullptr; }
};

// The corners start inside out, so the first point sets both: adding (3, 4) gives lo and hi of (3,
// 4). Until a point is added the size is negative and means nothing.
struct Bounds {
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    void Add(engine::Vector2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    engine::Vector2 size() const { return hi - lo; }
};

TEST(ScreenBackground, CoversTheScreenKeepingThePictureShape) {
    // The shapes lie on both sides of the picture's 1.78: 2048 x 1536 is narrower at 1.33, 1920 x
    // 1080 matches, and 2340 x 1080 is wider at 2.17.
    struct Screen {
        int width, height;
    } screens[] = {{2048, 1536}, {1920, 1080}, {2340, 1080}};
    std::vector<std::string> names;
    {
        // This registry only supplies the names; each MenuPlay below registers the scenes for
        // itself.
        engine::SceneRegistry registry;
        RegisterAllScenes(registry);
        names = registry.Names();
    }
    int withBackground = 0;
    for (const std::string& scene : names)
        for (const Screen& s : screens) {
            MenuPlay f;
            f.engine.SetScreenSize(s.width, s.height);
            f.engine.service<engine::Assets>().SetLoader(std::make_shared<BackgroundSizes>());
            f.Open(scene);
            auto* canvasObject = engine::GameObject::Find("Canvas");
            auto* background = canvasObject ? canvasObject->transform().Find("Background") : nullptr;
            auto* image = background ? background->gameObject().GetComponent<engine::Image>() : nullptr;
            // A screen without a background is skipped and not failed. The count after the loops
            // keeps this from hiding a general loss of backgrounds.
            if (!image || !image->sprite) continue;
            const std::string what = scene + " at " + std::to_string(s.width) + " x " + std::to_string(s.height);
            ++withBackground;

            const engine::DrawList list = f.engine.service<engine::DrawListBuilder>().Build();
            auto cmd = std::find_if(list.commands.begin(), list.commands.end(),
                                    [](const engine::DrawCommand& c) { return c.source == "Background"; });
            ASSERT_NE(cmd, list.commands.end()) << what;
            Bounds drawn, uv;
            for (const auto& v : cmd->triangles) {
                drawn.Add(v.position);
                uv.Add(v.uv);
            }
            // The order of the corners does not matter, since Bounds keeps only the extremes.
            std::array<engine::Vector3, 4> corners;
            static_cast<engine::RectTransform&>(canvasObject->transform()).GetWorldCorners(corners);
            Bounds screen;
            for (const auto& c : corners) screen.Add(c);
            // The slack is a thousandth of the canvas height, so 1.08 for a height of 1080. The
            // picture may reach past an edge by any amount but may fall short only by this much.
            const float slack = 1e-3f * screen.size().y;
            EXPECT_LE(drawn.lo.x, screen.lo.x + slack) << what;
            EXPECT_LE(drawn.lo.y, screen.lo.y + slack) << what;
            EXPECT_GE(drawn.hi.x, screen.hi.x - slack) << what;
            EXPECT_GE(drawn.hi.y, screen.hi.y - slack) << what;
            // The texture's pixels shown keep the shape they are drawn at.
            const engine::Sprite& sprite = *image->sprite;
            // Scaling uv by the texture size gives the shape of the visible part. Showing three
            // quarters of the width and the full height gives 0.75 * 1920 / 1080 = 1.33, which is
            // undistorted only if drawn at 1.33 too.
            const float shownShape = uv.size().x * sprite.textureWidth / (uv.size().y * sprite.textureHeight);
            const float drawnShape = drawn.size().x / drawn.size().y;
            EXPECT_NEAR(shownShape, drawnShape, 0.01f * drawnShape) << what;
        }
    // At least eight screens at three sizes, so 24 checks, must have got past the skip above.
    EXPECT_GE(withBackground, 8 * 3) << "the screens built with a background";
}

}  // namespace
