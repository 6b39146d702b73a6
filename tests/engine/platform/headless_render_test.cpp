// A small scene drawn off screen, checked pixel by pixel.
#include "sdl_fixture.h"

#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::test {
namespace {

class HeadlessRender : public SdlFixture {
protected:
    void BuildScene() {
        WritePicture("pictures/Red.png", 64, 64, 220, 20, 20);
        WritePicture("pictures/White.png", 32, 32, 255, 255, 255);

        // A red sprite, 64 px at 100 px a unit scaled by 3: 1.92 units wide, centred at (-6, 2).
        auto& sprite = GameObject::Create("Sprite");
        sprite.transform().localPosition = {-6, 2, 0};
        sprite.transform().localScale = {3, 3, 1};
        sprite.AddComponent<SpriteRenderer>().sprite = LoadSprite("pictures/Red.png");

        // A yellow line along y = -3.5, half a unit wide.
        auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
        line.startWidth = line.endWidth = 0.5f;
        line.startColor = line.endColor = Color::FromBytes(250, 220, 0);
        line.SetPositions({{-7, -3.5f, 0}, {7, -3.5f, 0}});

        // On the canvas (1080 canvas units over 10 world units): a green radial fill at 0.5 from the
        // bottom, clockwise, 324 canvas units (3 world units) square, centred at world (0, 2).
        auto& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        auto& fillRect = GameObject::Create("Fill", &canvasObject.transform()).AddComponent<RectTransform>();
        fillRect.anchoredPosition = {0, 216};
        fillRect.sizeDelta = {324, 324};
        auto& fill = fillRect.gameObject().AddComponent<Image>();
        fill.sprite = LoadSprite("pictures/White.png");
        fill.color = Color::FromBytes(0, 200, 0);
        fill.type = Image::Type::Filled;
        fill.fillMethod = Image::FillMethod::Radial360;
        fill.fillOrigin = Image::OriginBottom;
        fill.fillClockwise = true;
        fill.set_fillAmount(0.5f);

        // White text, left-aligned in a box from x = 3 to x = 8 (world), y from 0.5 to 3.5.
        auto& textRect = GameObject::Create("Label", &canvasObject.transform()).AddComponent<RectTransform>();
        textRect.anchoredPosition = {5.5f * 108, 2 * 108};
        textRect.sizeDelta = {5 * 108, 3 * 108};
        auto& text = textRect.gameObject().AddComponent<Text>();
        text.text = "HH";
        text.fontSize = 200;
        text.alignment = TextAnchor::MiddleLeft;
        text.color = Color::white();
    }

    // A white text command laid into a world rectangle.
    static DrawCommand TextCommand(const std::string& words, float size, Vector2 min, Vector2 max) {
        DrawCommand text;
        text.isText = true;
        text.text = words;
        text.fontSize = size;
        text.rectMin = min;
        text.rectMax = max;
        return text;
    }

    // Pixels of the text colour inside a world rectangle.
    int WhitePixels(Vector2 min, Vector2 max) {
        int count = 0;
        for (float x = min.x; x < max.x; x += 1 / kPixelsPerUnit)
            for (float y = min.y; y < max.y; y += 1 / kPixelsPerUnit)
                if (Near(PixelAtWorld({x, y}), 255, 255, 255, 40)) ++count;
        return count;
    }
};

TEST_F(HeadlessRender, SpriteRadialFillTextAndLineLandWhereTheSceneSays) {
    BuildScene();
    Render();
    const SDL_Color background{0, 0, 80, 255};
    struct Probe {
        const char* what;
        Vector2 world;
        SDL_Color expected;
    } probes[] = {
        {"sprite centre", {-6, 2}, {220, 20, 20, 255}},
        {"sprite, near its right edge", {-5.1f, 2}, {220, 20, 20, 255}},
        {"beside the sprite", {-4.7f, 2}, background},
        {"fill, left half (filled first going clockwise from the bottom)", {-1, 2}, {0, 200, 0, 255}},
        {"fill, upper left", {-0.5f, 3}, {0, 200, 0, 255}},
        {"fill, right half (not reached at 0.5)", {1, 2}, background},
        {"above the fill", {0, 3.8f}, background},
        {"line middle", {0, -3.5f}, {250, 220, 0, 255}},
        {"line near its start", {-6.8f, -3.5f}, {250, 220, 0, 255}},
        {"above the line", {0, -3}, background},
        {"past the line's end", {7.5f, -3.5f}, background},
    };
    for (const Probe& p : probes) {
        SDL_Color c = PixelAtWorld(p.world);
        EXPECT_TRUE(Near(c, p.expected.r, p.expected.g, p.expected.b)) << p.what << ": got " << Describe(c);
    }
    // The text is drawn, left-aligned: its ink lies in the left part of its box only.
    EXPECT_GT(WhitePixels({3, 0.5f}, {5.5f, 3.5f}), 150);
    EXPECT_EQ(WhitePixels({6.5f, 0.5f}, {8, 3.5f}), 0);
    EXPECT_EQ(WhitePixels({3, 3.6f}, {8, 4.9f}), 0);
}

TEST_F(HeadlessRender, TextFollowsItsAlignmentInsideItsBox) {
    struct Case {
        TextAnchor alignment;
        Vector2 inkedMin, inkedMax, emptyMin, emptyMax;
    } cases[] = {
        {TextAnchor::MiddleLeft, {-6, -1}, {-2, 1}, {2, -2}, {6, 2}},
        {TextAnchor::MiddleRight, {2, -1}, {6, 1}, {-6, -2}, {-2, 2}},
        {TextAnchor::UpperCenter, {-2, 1}, {2, 2.9f}, {-6, -2.9f}, {6, -1.5f}},
        {TextAnchor::LowerCenter, {-2, -2.9f}, {2, -1}, {-6, 1.5f}, {6, 2.9f}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.clearColor = Color::black();
        DrawCommand text = TextCommand("W", 1.5f, {-6, -3}, {6, 3});
        text.alignment = c.alignment;
        list.commands.push_back(text);
        Render(list);
        EXPECT_GT(WhitePixels(c.inkedMin, c.inkedMax), 40) << "alignment " << static_cast<int>(c.alignment);
        EXPECT_EQ(WhitePixels(c.emptyMin, c.emptyMax), 0) << "alignment " << static_cast<int>(c.alignment);
    }
}

TEST_F(HeadlessRender, TextIsCutAtTheEdgeOfItsMask) {
    DrawList list;
    list.clearColor = Color::black();
    list.commands.push_back(TextCommand("WWW", 2, {-6, -2}, {6, 2}));
    Render(list);
    ASSERT_GT(WhitePixels({-6, -2}, {-0.5f, 2}), 40) << "drawn whole without a mask";
    // A mask over the right half keeps the left letters away.
    list.commands[0].clipped = true;
    list.commands[0].clipMin = {0, -3};
    list.commands[0].clipMax = {8, 3};
    Render(list);
    EXPECT_EQ(WhitePixels({-6, -2}, {-0.2f, 2}), 0);
    EXPECT_GT(WhitePixels({0.2f, -2}, {6, 2}), 40);
    // The next command is not cut.
    list.commands.push_back(TextCommand("WWW", 1.5f, {-6, -5}, {6, -3}));
    Render(list);
    EXPECT_GT(WhitePixels({-6, -5}, {-0.2f, -3}), 20);
}

TEST_F(HeadlessRender, ScreenFillingTexturedQuadsAndColourAndAlphaAreDrawn) {
    WritePicture("pictures/White.png", 16, 16, 255, 255, 255);
    DrawList list;
    list.clearColor = Color::black();
    // Covers the whole target and beyond: the software renderer must cope with big triangles.
    DrawCommand quad;
    quad.texture = "pictures/White.png";
    Color tint = Color::FromBytes(0, 0, 255);
    quad.triangles = {{{-20, -10}, {0, 1}, tint}, {{-20, 10}, {0, 0}, tint}, {{20, 10}, {1, 0}, tint},
                      {{-20, -10}, {0, 1}, tint}, {{20, 10}, {1, 0}, tint}, {{20, -10}, {1, 1}, tint}};
    list.commands.push_back(quad);
    // Half-transparent red over it, untextured, on the right half only.
    DrawCommand half;
    Color red{1, 0, 0, 0.5f};
    half.triangles = {{{0, -5}, {}, red}, {{0, 5}, {}, red}, {{9, 5}, {}, red},
                      {{0, -5}, {}, red}, {{9, 5}, {}, red}, {{9, -5}, {}, red}};
    list.commands.push_back(half);
    Render(list);
    EXPECT_TRUE(Near(PixelAtWorld({-8.5f, 4.5f}), 0, 0, 255)) << Describe(PixelAtWorld({-8.5f, 4.5f}));
    EXPECT_TRUE(Near(PixelAtWorld({-1, -4}), 0, 0, 255));
    EXPECT_TRUE(Near(PixelAtWorld({4, 0}), 128, 0, 127)) << Describe(PixelAtWorld({4, 0}));
}

TEST_F(HeadlessRender, CommandsBeyondTheEdgesAreSkippedButTheirPicturesStayLoaded) {
    WritePicture("pictures/White.png", 16, 16, 255, 255, 255);
    WritePicture("pictures/Red.png", 16, 16, 220, 20, 20);
    auto quad = [](float x0, float y0, float x1, float y1, const char* picture, Color c) {
        DrawCommand cmd;
        cmd.texture = picture;
        cmd.triangles = {{{x0, y0}, {0, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c},
                         {{x0, y0}, {0, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x1, y0}, {1, 1}, c}};
        return cmd;
    };
    const Color green = Color::FromBytes(0, 200, 0);
    DrawList list;
    list.clearColor = Color::black();
    // The target spans about -8.9..8.9 by -5..5 world units.
    list.commands = {
        quad(-20, -10, 20, 10, "pictures/White.png", Color::FromBytes(0, 0, 255)),  // corners beyond every edge
        quad(-10, -1, -8, 1, "pictures/White.png", green),                          // across the left edge
        quad(9.5f, -1, 12, 1, "pictures/Red.png", Color::white()),                  // right of it
        quad(-1, 6, 1, 8, "pictures/Red.png", Color::white()),                      // above it
        quad(-1, -1, 1, 1, "pictures/White.png", green),
    };
    Render(list);
    EXPECT_EQ(drawer_->drawn(), 3);
    EXPECT_TRUE(Near(PixelAtWorld({-8.7f, 0}), 0, 200, 0)) << Describe(PixelAtWorld({-8.7f, 0}));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 200, 0));
    EXPECT_TRUE(Near(PixelAtWorld({5, 3}), 0, 0, 255));
    EXPECT_EQ(textures_->size(), 2u) << "a page about to scroll in keeps its pictures";
}

TEST_F(HeadlessRender, AMissingPictureWarnsOnceAndDrawsThePlaceholder) {
    LogRecorder log;
    auto& go = GameObject::Create("Ghost");
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = LoadSprite("pictures/Nowhere.svg");
    ASSERT_TRUE(sr.sprite);
    EXPECT_TRUE(sr.sprite->placeholder);
    EXPECT_EQ(sr.sprite->width, 256);
    Render();
    Render();
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_NE(log.lines()[0].text.find("\"pictures/Nowhere.svg\""), std::string::npos) << log.lines()[0].text;
    // 256 px at 100 px a unit: 2.56 units square at the origin, in magenta and white checks.
    int checks = 0;
    for (float x = -1.2f; x <= 1.2f; x += 0.1f) {
        SDL_Color c = PixelAtWorld({x, 0});
        if (Near(c, 230, 0, 200)) ++checks;
        else EXPECT_TRUE(Near(c, 255, 255, 255)) << Describe(c);
    }
    EXPECT_GT(checks, 5);
}

TEST_F(HeadlessRender, BrokenPictureAndSoundFilesGiveAPlaceholderAndSilence) {
    LogRecorder log;
    // A PNG cut off after its signature. (A broken SVG would do as well, but SDL_image's SVG
    // parser leaks a few bytes on one, which the sanitizer build reports.)
    std::FILE* f = std::fopen((folder_ / "pictures/Broken.png").string().c_str(), "wb");
    std::fputs("\x89PNG\r\n\x1a\nnot the rest", f);
    std::fclose(f);
    SpritePtr sprite = LoadSprite("pictures/Broken.png");
    EXPECT_TRUE(sprite->placeholder);
    AudioClipPtr clip = LoadClip("voice/none.wav");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->samples.size(), 0u);
    for (float s : clip->samples) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

TEST_F(HeadlessRender, LoadsSvgPicturesAtTheirOwnSizeAndListsAFolder) {
    std::FILE* f = std::fopen((folder_ / "pictures/Box.svg").string().c_str(), "w");
    std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\"><rect width=\"120\" "
               "height=\"80\" fill=\"#00ff00\"/></svg>",
               f);
    std::fclose(f);
    WritePicture("pictures/A.png", 8, 8, 1, 2, 3);
    const std::size_t texturesBefore = textures_->size();
    SpritePtr s = LoadSprite("pictures/Box.svg");
    EXPECT_EQ(textures_->size(), texturesBefore) << "not rasterised before it is drawn";
    EXPECT_FALSE(s->placeholder);
    EXPECT_EQ(s->name, "Box");
    EXPECT_EQ(s->width, 120);
    EXPECT_EQ(s->height, 80);
    // Drawn at half scale, the texture has half the pixels; the sprite keeps its declared size.
    textures_->SetRasterScale(0.5f);
    SpritePtr half = engine.service<Assets>().loader()->LoadSprite("pictures/Box.svg");
    EXPECT_EQ(half->width, 120);
    EXPECT_EQ(half->height, 80);
    int w = 0, h = 0;
    SDL_QueryTexture(textures_->Get("pictures/Box.svg").texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 60);  // rasterised when first drawn, at the scale of that moment
    textures_->SetRasterScale(1.0f);
    SDL_QueryTexture(textures_->Get("pictures/Box.svg").texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 60) << "and only once";
    textures_->SetRasterScale(0.5f);
    std::FILE* g = std::fopen((folder_ / "pictures/Box2.svg").string().c_str(), "w");
    std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\"><rect width=\"120\" "
               "height=\"80\" fill=\"#00ff00\"/></svg>",
               g);
    std::fclose(g);
    SpritePtr scaled = engine.service<Assets>().loader()->LoadSprite("pictures/Box2.svg");
    EXPECT_EQ(scaled->width, 120);
    SDL_QueryTexture(textures_->Get("pictures/Box2.svg").texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 40);
    auto keys = engine.service<Assets>().loader()->List("pictures");
    EXPECT_EQ(keys, (std::vector<std::string>{"pictures/A.png", "pictures/Box.svg", "pictures/Box2.svg"}));
}

}  // namespace
}  // namespace engine::test
