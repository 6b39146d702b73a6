// The raster cache: drawn pictures come back exactly, and a changed source or a damaged cache file is never used.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <cstring>

#include "engine/platform/sdl/raster_cache.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

struct RasterCacheTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("abjad_raster_" + std::to_string(getpid()));
    fs::path source = dir / "pic.svg";
    RasterCache cache{(dir / "cache").string()};

    RasterCacheTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(source) << "<svg width=\"4\" height=\"3\"/>";
    }
    ~RasterCacheTest() override { fs::remove_all(dir); }

    static SDL_Surface* Pattern(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = 0x01020304u * (x + 7 * y + 1);
        return s;
    }
    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4))
                return false;
        return true;
    }
    fs::path OnlyCacheFile() {
        for (auto& e : fs::directory_iterator(dir / "cache")) return e.path();
        return {};
    }
};

TEST_F(RasterCacheTest, APictureComesBackExactlyAtItsOwnSizeOnly) {
    SDL_Surface* drawn = Pattern(40, 30);
    EXPECT_EQ(cache.Load(source.string(), 40, 30), nullptr);
    cache.Store(source.string(), drawn);
    SDL_Surface* back = cache.Load(source.string(), 40, 30);
    EXPECT_TRUE(SamePixels(drawn, back));
    EXPECT_EQ(cache.Load(source.string(), 41, 30), nullptr) << "another size is drawn anew";
    SDL_FreeSurface(back);
    SDL_FreeSurface(drawn);
    EXPECT_FALSE(RasterCache().enabled());
    EXPECT_EQ(RasterCache().Load(source.string(), 40, 30), nullptr);
}

TEST_F(RasterCacheTest, AnEditedSourceOrADamagedFileIsNotUsed) {
    SDL_Surface* drawn = Pattern(8, 8);
    cache.Store(source.string(), drawn);
    const fs::path file = OnlyCacheFile();
    const auto bytes = fs::file_size(file);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut short", [&] { fs::resize_file(file, bytes - 1); }},
        {"longer", [&] { std::ofstream(file, std::ios::app) << "x"; }},
        {"another header", [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write("XXXX", 4); }},
        {"empty", [&] { std::ofstream(file, std::ios::trunc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cache.Store(source.string(), drawn);
        c.damage();
        EXPECT_EQ(cache.Load(source.string(), 8, 8), nullptr);
    }
    cache.Store(source.string(), drawn);
    std::ofstream(source) << "<svg width=\"4\" height=\"3\"><rect/></svg>";  // edited: another length
    EXPECT_EQ(cache.Load(source.string(), 8, 8), nullptr);
    SDL_FreeSurface(drawn);
}

}  // namespace
}  // namespace engine::sdl
