// Pictures kept as runs: any rectangle of them laid out exactly, damaged runs refused, and a large opaque
// picture (the build's drawing, the raster cache's or one drawn now) drawn straight from its runs where
// a copy serves, as a texture where not.
#include <SDL.h>

#include <fstream>
#include <functional>

#include "engine/platform/sdl/quad_blit.h"
#include "engine/platform/sdl/raster_cache.h"
#include "engine/platform/sdl/run_picture.h"
#include "engine/platform/sdl/shipped_pictures.h"
#include "sdl_fixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Bands of flat colour whose runs cross rows, with a stretch of single pixels in some rows.
std::vector<Uint32> Bands(int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w * h));
    for (int i = 0; i < w * h; ++i) {
        const int x = i % w, y = i / w;
        pixels[static_cast<std::size_t>(i)] = 0xff000000u | (0x203040u * static_cast<Uint32>(i / 50 % 5 + 1));
        if (y % 7 == 3 && x >= 5 && x < 17) pixels[static_cast<std::size_t>(i)] = 0xff000000u | static_cast<Uint32>(x * 7919 + y * 31);
    }
    return pixels;
}

TEST(RunPicture, AnyRectangleIsLaidOutExactly) {
    const int w = 37, h = 21;
    const std::vector<Uint32> pixels = Bands(w, h);
    auto picture = sdl::RunPicture::From(sdl::RunWords(pixels.data(), pixels.size()), w, h);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->opaque());
    EXPECT_LT(picture->bytes(), picture->pixelBytes());
    const SDL_Rect cases[] = {
        {0, 0, w, h},    // all of it
        {36, 20, 1, 1},  // the last pixel
        {9, 3, 6, 1},    // inside a stretch of single pixels
        {3, 2, 30, 12},  // starting inside a run that began rows above
        {13, 0, 24, 21}, // to the right edge
    };
    for (const SDL_Rect& r : cases) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h));
        // A row wider than the rectangle, so a write past its end would show.
        const int pitch = (r.w + 3) * 4;
        std::vector<Uint32> out(static_cast<std::size_t>((r.w + 3) * r.h), 0xdeadbeefu);
        picture->CopyTo(out.data(), pitch, r.x, r.y, r.w, r.h);
        int wrong = 0, spilled = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w + 3; ++x) {
                const Uint32 got = out[static_cast<std::size_t>(y * (r.w + 3) + x)];
                if (x < r.w)
                    wrong += got != pixels[static_cast<std::size_t>((r.y + y) * w + r.x + x)];
                else
                    spilled += got != 0xdeadbeefu;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(spilled, 0);
    }
    // A rectangle reaching outside the picture writes nothing.
    std::vector<Uint32> out(8 * 8, 0xdeadbeefu);
    picture->CopyTo(out.data(), 8 * 4, 33, 0, 8, 8);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0xdeadbeefu), 64);
}

TEST(RunPicture, WordsThatDoNotFillThePictureExactlyAreRefused) {
    auto run = [](Uint32 count, Uint32 pixel) { return std::vector<Uint32>{count << 1 | 1, pixel}; };
    struct Case {
        const char* what;
        std::vector<Uint32> words;
        bool ok;
    };
    const Case cases[] = {
        {"one run filling it", run(12, 0xff112233u), true},
        {"a run and single pixels", {9u << 1 | 1, 0xff000000u, 3u << 1, 1u, 2u, 0xff000003u}, true},
        {"too few pixels", run(11, 0xff112233u), false},
        {"too many pixels", run(13, 0xff112233u), false},
        {"a count of none", {0u, 12u << 1 | 1, 0xff112233u}, false},
        {"a stretch cut short", {12u << 1, 1u, 2u, 3u}, false},
        {"a run without its pixel", {12u << 1 | 1}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl::RunPicture::From(c.words, 4, 3).has_value(), c.ok);
    }
    EXPECT_FALSE(sdl::RunPicture::From(run(12, 0xff112233u), 0, 3));
    // Translucent somewhere: not opaque.
    EXPECT_FALSE(sdl::RunPicture::From({9u << 1 | 1, 0xff000000u, 3u << 1, 1u, 0x80000002u, 0xff000003u}, 4, 3)->opaque());
}

// The fixture's target seen one world unit a pixel, the origin at its centre.
class RunPictures : public SdlFixture {
protected:
    RunPictures() : pattern_(Bands(kWidth, kHeight)) {
        drawer_->DrawRunsOnto([this] { return target_->drawnSurface(); });
    }

    // A red SVG of the target's size, and the build's drawing of it: the bands.
    void Ship(const std::string& key, std::vector<Uint32> pixels) {
        std::ofstream(folder_ / key) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"180\" viewBox=\"0 0 320 180\">"
                                        "<rect width=\"320\" height=\"180\" fill=\"#ff0000\"/></svg>";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        const std::string file = sdl::ShippedPictureFile(folder_.string(), key, kWidth, kHeight);
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(sdl::WriteShippedPicture(s, file));
        SDL_FreeSurface(s);
    }

    // The picture over the target's pixels x0..x1, y0..y1 (y down).
    static DrawList Over(const std::string& key, float x0, float y0, float x1, float y1, Color tint = Color::white()) {
        DrawList list;
        list.clearColor = Color::FromBytes(0, 0, 80);
        list.orthographicSize = kHeight / 2.0f;
        DrawCommand c;
        c.texture = c.source = key;
        auto at = [](float x, float y) { return Vector2{x - kWidth / 2.0f, kHeight / 2.0f - y}; };
        const DrawVertex a{at(x0, y1), {0, 1}, tint}, b{at(x1, y1), {1, 1}, tint}, t{at(x1, y0), {1, 0}, tint}, d{at(x0, y0), {0, 0}, tint};
        c.triangles = {a, b, t, a, t, d};
        list.commands.push_back(c);
        return list;
    }

    std::vector<Uint32> Pixels() {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(target_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }

    // Pixels that differ from the bands moved by (dx, dy) inside `area`, or from `outside` elsewhere.
    int Differences(int dx, int dy, SDL_Rect area, Uint32 outside) {
        const std::vector<Uint32> shown = Pixels();
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Point p{x, y};
                const bool in = SDL_PointInRect(&p, &area) && x - dx >= 0 && x - dx < kWidth && y - dy >= 0 && y - dy < kHeight;
                n += shown[static_cast<std::size_t>(y * kWidth + x)] != (in ? pattern_[static_cast<std::size_t>((y - dy) * kWidth + x - dx)] : outside);
            }
        return n;
    }

    static constexpr Uint32 kClear = 0xff000050u;
    std::vector<Uint32> pattern_;
};

TEST_F(RunPictures, AnOpaqueBackgroundIsDrawnFromItsRunsWithoutATexture) {
    Ship("pictures/bg.svg", pattern_);
    const auto& entry = textures_->Get("pictures/bg.svg");
    ASSERT_NE(entry.runs, nullptr);
    EXPECT_EQ(entry.texture, nullptr);
    EXPECT_LE(entry.bytes * 8, std::size_t{kWidth} * kHeight * 4);

    const SDL_Rect all{0, 0, kWidth, kHeight};
    Render(Over("pictures/bg.svg", 0, 0, kWidth, kHeight));
    EXPECT_EQ(Differences(0, 0, all, kClear), 0);
    // Placed partly off the target: the rest shows the clear colour.
    Render(Over("pictures/bg.svg", 37, -11, kWidth + 37, kHeight - 11));
    EXPECT_EQ(Differences(37, -11, all, kClear), 0);
    // Drawn again only inside a region: the rest keeps what it showed.
    DrawList cleared = Over("pictures/bg.svg", 0, 0, kWidth, kHeight);
    cleared.commands.clear();
    Render(cleared);
    const SDL_Rect region{50, 20, 100, 60};
    drawer_->RenderRegions(Over("pictures/bg.svg", 0, 0, kWidth, kHeight), kWidth, kHeight, {region});
    EXPECT_EQ(Differences(0, 0, region, kClear), 0);
    EXPECT_EQ(textures_->Get("pictures/bg.svg").texture, nullptr) << "a copy never needs the texture";

    // A picture with a transparent pixel is blended, so it is a texture.
    std::vector<Uint32> holed = pattern_;
    holed[1000] = 0;
    Ship("pictures/holed.svg", holed);
    EXPECT_NE(textures_->Get("pictures/holed.svg").texture, nullptr);
}

TEST_F(RunPictures, ABackgroundDrawnOtherwiseThanCopiedBecomesATextureAndLooksTheSame) {
    struct Case {
        const char* what;
        std::function<DrawList(const std::string&)> list;
        std::function<void()> before;
        // The pixel at the target's centre, from the bands' pixel there.
        std::function<Uint32(Uint32)> centre;
    };
    auto same = [](Uint32 p) { return p; };
    const Case cases[] = {
        {"no surface to copy onto", [](const std::string& k) { return Over(k, 0, 0, kWidth, kHeight); },
         [&] { drawer_->DrawRunsOnto(nullptr); }, same},
        {"tinted", [](const std::string& k) { return Over(k, 0, 0, kWidth, kHeight, Color{0.5f, 0.5f, 0.5f, 1}); }, [] {},
         [](Uint32 p) { return 0xff000000u | ((p >> 1) & 0x7f7f7fu); }},
        {"scaled", [](const std::string& k) { return Over(k, -kWidth / 2.0f, -kHeight / 2.0f, kWidth * 1.5f, kHeight * 1.5f); }, [] {},
         same},
        {"into a texture", [](const std::string& k) { return Over(k, 0, 0, kWidth, kHeight); }, [] {}, same},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = "pictures/bg" + std::to_string(n++) + ".svg";
        Ship(key, pattern_);
        c.before();
        SDL_Texture* into = nullptr;
        if (std::string(c.what) == "into a texture") {
            into = SDL_CreateTexture(target_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
            SDL_SetRenderTarget(target_->renderer(), into);
        }
        Render(c.list(key));
        const std::vector<Uint32> shown = Pixels();
        if (into) SDL_SetRenderTarget(target_->renderer(), nullptr), SDL_DestroyTexture(into);
        EXPECT_NE(textures_->Get(key).texture, nullptr);
        EXPECT_EQ(textures_->Get(key).runs, nullptr);
        const std::size_t centre = static_cast<std::size_t>(kHeight / 2 * kWidth + kWidth / 2);
        const Uint32 want = c.centre(pattern_[centre]);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>(shown[centre] >> shift & 0xff), static_cast<int>(want >> shift & 0xff), 1);
        drawer_->DrawRunsOnto([this] { return target_->drawnSurface(); });
    }
    // Once a texture, a plain copy of it shows the same as the runs did.
    Render(Over("pictures/bg0.svg", 0, 0, kWidth, kHeight));
    EXPECT_EQ(Differences(0, 0, {0, 0, kWidth, kHeight}, kClear), 0);
}

TEST_F(RunPictures, ABackgroundDrawnFromItsSvgOrReadFromTheRasterCacheIsKeptAsRunsToo) {
    // Red and blue halves, no drawing of the build's: drawn from the SVG, then kept in the cache.
    std::ofstream(folder_ / "pictures/bg.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"180\" viewBox=\"0 0 320 180\">"
                                                  "<rect width=\"160\" height=\"180\" fill=\"#ff0000\"/>"
                                                  "<rect x=\"160\" width=\"160\" height=\"180\" fill=\"#0000ff\"/></svg>";
    const std::string cacheFolder = (folder_ / "cache").string();
    textures_->SetRasterCache(cacheFolder);
    const auto& drawn = textures_->Get("pictures/bg.svg");
    ASSERT_NE(drawn.runs, nullptr);
    EXPECT_EQ(drawn.texture, nullptr);
    Render(Over("pictures/bg.svg", 0, 0, kWidth, kHeight));
    const std::vector<Uint32> shown = Pixels();
    EXPECT_EQ(shown[10], 0xffff0000u);
    EXPECT_EQ(shown[kWidth - 10], 0xff0000ffu);
    pattern_ = shown;
    EXPECT_EQ(Differences(0, 0, {0, 0, kWidth, kHeight}, kClear), 0) << "the same pixels as drawn from the SVG";

    // A later start reads the cache's runs (the bands stored in its place show they are used, not the SVG).
    const std::string source = (folder_ / "pictures/bg.svg").string();
    sdl::RasterCache cache(cacheFolder);
    auto cached = cache.Load(source, kWidth, kHeight);
    ASSERT_TRUE(cached);
    std::vector<Uint32> pixels(shown.size());
    cached->CopyTo(pixels.data(), kWidth * 4, 0, 0, kWidth, kHeight);
    EXPECT_EQ(pixels, shown);
    const std::vector<Uint32> bands = Bands(kWidth, kHeight);
    cache.Store(source, *sdl::RunPicture::From(sdl::RunWords(bands.data(), bands.size()), kWidth, kHeight));
    sdl::TextureCache later(target_->renderer(), folder_.string());
    later.SetRasterCache(cacheFolder);
    const auto& read = later.Get("pictures/bg.svg");
    ASSERT_NE(read.runs, nullptr);
    EXPECT_EQ(read.texture, nullptr);
    read.runs->CopyTo(pixels.data(), kWidth * 4, 0, 0, kWidth, kHeight);
    EXPECT_EQ(pixels, bands);

    // A see-through picture from the cache is a texture of the same pixels.
    std::vector<Uint32> holed = bands;
    holed[1000] = 0;
    cache.Store(source, *sdl::RunPicture::From(sdl::RunWords(holed.data(), holed.size()), kWidth, kHeight));
    sdl::TextureCache third(target_->renderer(), folder_.string());
    third.SetRasterCache(cacheFolder);
    EXPECT_EQ(third.Get("pictures/bg.svg").runs, nullptr);
    EXPECT_NE(third.Get("pictures/bg.svg").texture, nullptr);
}

}  // namespace
}  // namespace engine::test
