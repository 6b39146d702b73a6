// Pictures drawn by the build: read back exactly, refused when damaged or of another size, and preferred
// to drawing the SVG.
#include <SDL.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/platform/sdl/shipped_pictures.h"
#include "engine/platform/sdl/texture_fill.h"
#include "engine/render/sprite_renderer.h"
#include "sdl_fixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

SDL_Surface* Pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = (x * 37 + y * 11) % 7 == 0 ? 0x00000000u : 0xff000000u | (0x010203u * (x + 5 * y));
    return s;
}

class ShippedPictures : public SdlFixture {
protected:
    // A 40 x 20 SVG picture under pictures/: a rectangle of `colour`, `wide` units across.
    void WriteSvg(const std::string& name, const char* colour, int wide = 40) {
        std::ofstream(folder_ / "pictures" / name)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
            << "<rect width=\"" << wide << "\" height=\"20\" fill=\"" << colour << "\"/></svg>";
    }
    // The texture's own pixels (the fixture's software renderer lets them be read in place).
    static bool Holds(SDL_Texture* texture, SDL_Surface* expected) {
        void* pixels = nullptr;
        int pitch = 0;
        bool same = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
        for (int y = 0; same && y < expected->h; ++y)
            same = std::memcmp(static_cast<char*>(pixels) + y * pitch, static_cast<char*>(expected->pixels) + y * expected->pitch,
                               static_cast<std::size_t>(expected->w) * 4) == 0;
        if (pixels) SDL_UnlockTexture(texture);
        return same;
    }
};

TEST_F(ShippedPictures, APictureComesBackExactlyAndOnlyAtItsOwnSize) {
    // Bands of one colour 50 pixels long run across the rows of 37; a few single pixels between.
    SDL_Surface* bands = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 37 * 21; ++i)
        static_cast<Uint32*>(bands->pixels)[(i / 37) * (bands->pitch / 4) + i % 37] = i % 50 < 3 ? 0x11000000u * (i % 50) : 0xff100000u * (i / 50 + 1);
    const std::string file = sdl::ShippedPictureFile(folder_.string(), "ui/p.svg", 37, 21);
    fs::create_directories(fs::path(file).parent_path());
    SDL_Surface* drawn = Pattern(37, 21);
    // Opaque throughout, runs and single pixels alike, but for one pixel of a run in the last row.
    SDL_Surface* solid = Pattern(37, 21);
    for (int i = 0; i < 37 * 21; ++i) static_cast<Uint32*>(solid->pixels)[(i / 37) * (solid->pitch / 4) + i % 37] |= 0xff000000u;
    SDL_Surface* almost = SDL_ConvertSurfaceFormat(solid, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Rect corner{20, 20, 17, 1};
    SDL_FillRect(almost, &corner, 0xfe102030u);
    struct Kind {
        SDL_Surface* picture;
        bool opaque;
    };
    for (const Kind& c : {Kind{bands, false}, Kind{drawn, false}, Kind{solid, true}, Kind{almost, false}}) {
        ASSERT_TRUE(sdl::WriteShippedPicture(c.picture, file));
        SDL_Texture* back = sdl::LoadShippedPicture(target_->renderer(), file, 37, 21);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(Holds(back, c.picture));
        EXPECT_EQ(sdl::DrawnOpaque(back), c.opaque);
        SDL_DestroyTexture(back);
    }
    SDL_FreeSurface(bands);
    SDL_FreeSurface(solid);
    SDL_FreeSurface(almost);
    EXPECT_EQ(sdl::LoadShippedPicture(target_->renderer(), file, 37, 22), nullptr);
    EXPECT_EQ(sdl::LoadShippedPicture(target_->renderer(), file + ".none", 37, 21), nullptr);

    const auto bytes = fs::file_size(file);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut short", [&] { fs::resize_file(file, bytes - 5); }},
        {"only the header", [&] { fs::resize_file(file, 12); }},
        {"longer", [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "trailing"; }},
        {"another header", [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write("XXXX", 4); }},
        {"a broken stream", [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(20).write("\xff\xff\xff\xff", 4); }},
        {"empty", [&] { std::ofstream(file, std::ios::trunc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(sdl::WriteShippedPicture(drawn, file));
        c.damage();
        SDL_Texture* t = sdl::LoadShippedPicture(target_->renderer(), file, 37, 21);
        EXPECT_EQ(t, nullptr);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(drawn);
}

TEST_F(ShippedPictures, ThePictureTheBuildDrewIsShownInsteadOfDrawingTheSvg) {
    // The SVG is red; the drawn file of its size is green, so the colour shows which one was used.
    WriteSvg("box.svg", "#ff0000");
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, 0xff00ff00u);
    const std::string file = sdl::ShippedPictureFile(folder_.string(), "pictures/box.svg", 40, 20);
    fs::create_directories(fs::path(file).parent_path());
    ASSERT_TRUE(sdl::WriteShippedPicture(green, file));

    auto& go = GameObject::Create("Box");
    go.AddComponent<SpriteRenderer>().sprite = LoadSprite("pictures/box.svg");
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 255, 0)) << Describe(PixelAtWorld({0, 0}));

    // A pipe in place of a drawn file is passed over at once: the SVG is drawn.
    WriteSvg("piped.svg", "#ff0000");
    const std::string piped = sdl::ShippedPictureFile(folder_.string(), "pictures/piped.svg", 40, 20);
    ASSERT_EQ(mkfifo(piped.c_str(), 0600), 0);
    go.GetComponent<SpriteRenderer>()->sprite = LoadSprite("pictures/piped.svg");
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 255, 0, 0)) << Describe(PixelAtWorld({0, 0}));

    // A picture with no drawn file of its size is drawn from its SVG.
    WriteSvg("other.svg", "#ff0000");
    const std::string otherSize = sdl::ShippedPictureFile(folder_.string(), "pictures/other.svg", 20, 10);
    ASSERT_TRUE(sdl::WriteShippedPicture(green, otherSize));
    go.GetComponent<SpriteRenderer>()->sprite = LoadSprite("pictures/other.svg");
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 255, 0, 0)) << Describe(PixelAtWorld({0, 0}));
    SDL_FreeSurface(green);
}

TEST_F(ShippedPictures, AnOpaquePictureIsCopiedWhenSolidAndStillBlendsWhenFaded) {
    WriteSvg("solid.svg", "#00ff00");
    WriteSvg("holed.svg", "#00ff00", 20);
    EXPECT_TRUE(sdl::DrawnOpaque(textures_->Get("pictures/solid.svg").texture));
    EXPECT_FALSE(sdl::DrawnOpaque(textures_->Get("pictures/holed.svg").texture));

    auto& go = GameObject::Create("Solid");
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.sprite = LoadSprite("pictures/solid.svg");
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 255, 0)) << Describe(PixelAtWorld({0, 0}));
    sprite.color = {1, 1, 1, 0.5f};
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 128, 40)) << "half over the dark blue: " << Describe(PixelAtWorld({0, 0}));
}

TEST(RasterSizes, AnSvgIsDrawnAtExactlyTheSizeAskedFor) {
    // The loader rounds 360 x 1.0667 up to 385 on its own; the tablet's logo must be 384 high to
    // match the file the build drew for it.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"360\" viewBox=\"0 0 1000 360\">"
                            "<rect width=\"1000\" height=\"360\" fill=\"#00ff00\"/></svg>";
    const auto [w, h] = sdl::RasterSize({1000, 360}, sdl::RasterScaleFor(2048, 1536));
    EXPECT_EQ(h, 384);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = sdl::DrawSvg(rw, w, h);
    SDL_RWclose(rw);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->w, w);
    EXPECT_EQ(drawn->h, h);
    EXPECT_EQ(drawn->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(static_cast<Uint32*>(drawn->pixels)[0], 0xff00ff00u);
    SDL_FreeSurface(drawn);
    EXPECT_EQ(sdl::DrawSvg(nullptr, w, h), nullptr);
}

TEST(RasterSizes, TheBuildAndTheAppAgreeOnTheSizeOfEveryCommonScreen) {
    struct Case {
        int screenW, screenH;
        std::pair<int, int> background, button;
    };
    const Case cases[] = {
        {1280, 720, {1280, 720}, {171, 171}},
        {1920, 1080, {1920, 1080}, {256, 256}},
        {2340, 1080, {1920, 1080}, {256, 256}},   // a wide phone: its height decides
        {2048, 1536, {2048, 1152}, {273, 273}},   // a tablet: its width decides
        {2560, 1440, {2560, 1440}, {341, 341}},
        {100, 50, {480, 270}, {64, 64}},          // never below a quarter
        {8000, 6000, {3840, 2160}, {512, 512}},   // nor above twice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        const float scale = sdl::RasterScaleFor(c.screenW, c.screenH);
        EXPECT_EQ(sdl::RasterSize({1920, 1080}, scale), c.background);
        EXPECT_EQ(sdl::RasterSize({256, 256}, scale), c.button);
    }
    EXPECT_EQ(sdl::ClampRasterScale(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

}  // namespace
}  // namespace engine::test
