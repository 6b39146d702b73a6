// Screenshots: a drawn frame written as a PNG reads back as the same pixels, whatever its size and
// wherever its rows come from; a write that fails says so and leaves no half picture behind.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/sdl/render_target.h"
#include "engine/platform/sdl/screenshot_rows.h"
#include "engine/platform/sdl/sdl_session.h"

#ifdef ABJAD_HAVE_ZLIB
#include "engine/platform/sdl/png_stream.h"
#endif

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct Size {
    int w, h;
};

// Gradients, flat stretches and seeded noise, alpha varying too: each row filter wins somewhere.
std::uint8_t PatternByte(int x, int y, int channel, std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    switch ((x / 7 + y / 5) % 3) {
        case 0: return static_cast<std::uint8_t>(x * 3 + y * (channel + 1));
        case 1: return static_cast<std::uint8_t>(60 * channel + 15);
        default: return static_cast<std::uint8_t>(seed >> 24);
    }
}

void DrawPattern(SDL_Renderer* renderer, Size size) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    std::uint32_t seed = 7;
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) {
            SDL_SetRenderDrawColor(renderer, PatternByte(x, y, 0, seed), PatternByte(x, y, 1, seed),
                                   PatternByte(x, y, 2, seed), PatternByte(x, y, 3, seed));
            SDL_RenderDrawPoint(renderer, x, y);
        }
}

// What the renderer holds, as RGBA: what a screenshot must show.
Bytes ReadBack(SDL_Renderer* renderer, Size size) {
    Bytes rgba(static_cast<std::size_t>(size.w) * size.h * 4);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.w * 4), 0)
        << SDL_GetError();
    return rgba;
}

// A PNG file decoded as RGBA; empty if it does not load as an 8-bit RGBA picture of `size`.
Bytes Decode(const fs::path& file, Size size) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {};
    Bytes rgba;
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && loaded->w == size.w && loaded->h == size.h)
        for (int y = 0; y < size.h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(loaded->pixels) + y * loaded->pitch;
            rgba.insert(rgba.end(), row, row + size.w * 4);
        }
    SDL_FreeSurface(loaded);
    return rgba;
}

// Every row of a picture from a row source, asked for in bands as the writer does.
Bytes AllRows(const PngRows& rows, Size size) {
    const std::size_t stride = static_cast<std::size_t>(size.w) * 4;
    Bytes rgba(stride * size.h);
    std::string error;
    for (int first = 0; first < size.h; first += kPngBandRows) {
        const int count = std::min(kPngBandRows, size.h - first);
        EXPECT_TRUE(rows(first, count, rgba.data() + stride * first, error)) << error;
    }
    return rgba;
}

struct ScreenshotTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("abjad_shot_" + std::to_string(getpid()));
    SdlSession session{false};

    ScreenshotTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ScreenshotTest() override { fs::remove_all(dir); }
};

TEST_F(ScreenshotTest, ADrawnFrameReadsBackAsTheSamePixels) {
    // Odd widths, a single pixel, and heights across the writer's bands; all written to one path,
    // each over the last.
    const fs::path shot = dir / "shot.png";
    for (Size size : {Size{1, 1}, Size{5, 3}, Size{33, 65}, Size{321, 70}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        auto target = RenderTarget::OpenOffscreen(size.w, size.h);
        ASSERT_TRUE(target);
        DrawPattern(target->renderer(), size);
        std::string error;
        ASSERT_TRUE(target->SaveScreenshot(shot.string(), error)) << error;
        EXPECT_EQ(Decode(shot, size), ReadBack(target->renderer(), size));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ScreenshotTest, RowsComeTheSameFromTheSurfaceOfAnyFormatAndFromTheRenderer) {
    const Size size{37, 70};  // two full bands and a part, rows of an odd byte count in RGB24
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565,
                          SDL_PIXELFORMAT_RGB24}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, format);
        ASSERT_TRUE(surface) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        DrawPattern(renderer, size);
        const Bytes expected = ReadBack(renderer, size);
        EXPECT_EQ(AllRows(SurfaceRows(surface), size), expected);
        EXPECT_EQ(AllRows(RendererRows(renderer, size.w), size), expected);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

TEST_F(ScreenshotTest, APathThatCannotTakeAPictureIsRefused) {
    auto target = RenderTarget::OpenOffscreen(4, 4);
    ASSERT_TRUE(target);
    const struct {
        std::string path, error;
    } cases[] = {
        {(dir / "none" / "x.png").string(), "no folder " + (dir / "none").string()},
        {dir.string(), dir.string() + " is there and is not a plain file"},
        {"/dev/full", "/dev/full is there and is not a plain file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(target->SaveScreenshot(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

#ifdef ABJAD_HAVE_ZLIB

// Seeded noise rows, which deflate to about their own size.
bool NoiseRows(int width, int count, std::uint8_t* rgba, std::uint32_t& seed) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * count * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        rgba[i] = static_cast<std::uint8_t>(seed >> 24);
    }
    return true;
}

TEST_F(ScreenshotTest, AFullDiskIsAFailure) {
    // A small picture fails only when stdio's buffer is flushed at the end, a large one on the way.
    for (Size size : {Size{1, 1}, Size{300, 200}}) {
        std::FILE* full = std::fopen("/dev/full", "wb");
        ASSERT_TRUE(full);
        std::uint32_t seed = 3;
        std::string error;
        EXPECT_FALSE(WritePng(full, size.w, size.h, [&](int, int count, std::uint8_t* rgba, std::string&) {
            return NoiseRows(size.w, count, rgba, seed);
        }, error)) << size.w;
        EXPECT_EQ(error, "cannot write: No space left on device");
        std::fclose(full);
    }
}

TEST_F(ScreenshotTest, AFailedWriteLeavesTheOlderPictureAndNoPartOfTheNewOne) {
    const fs::path shot = dir / "shot.png";
    std::ofstream(shot) << "older";
    std::uint32_t seed = 5;
    std::string error;
    const bool ok = WritePngFile(shot.string(), 300, 200, [&](int first, int count, std::uint8_t* rgba, std::string& why) {
        if (first > 0) {
            why = "the renderer went away";
            return false;
        }
        return NoiseRows(300, count, rgba, seed);
    }, error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "the renderer went away (" + shot.string() + ")");
    std::ifstream in(shot);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

#endif  // ABJAD_HAVE_ZLIB

}  // namespace
}  // namespace engine::sdl
