// The raster cache: drawn pictures come back exactly, a changed source or a damaged cache file is never used, and the
// folder stays within its limit by dropping the pictures used longest ago.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <cstring>
#include <vector>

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

TEST_F(RasterCacheTest, APipeOrAFolderInPlaceOfACacheFileIsPassedOverWithoutWaiting) {
    SDL_Surface* drawn = Pattern(8, 8);
    for (const char* what : {"pipe", "folder"}) {
        SCOPED_TRACE(what);
        cache.Store(source.string(), drawn);
        const fs::path file = OnlyCacheFile();
        fs::remove(file);
        if (std::string(what) == "pipe")
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_directory(file);
        EXPECT_EQ(cache.Load(source.string(), 8, 8), nullptr);
        EXPECT_EQ(cache.LoadTexture(nullptr, source.string(), 8, 8), nullptr);
        fs::remove(file);
    }
    SDL_FreeSurface(drawn);
}

TEST_F(RasterCacheTest, ATextureReadFromTheCacheHoldsTheStoredPixels) {
    SDL_Surface* pattern = Pattern(24, 10);
    SDL_Surface* drawn = SDL_ConvertSurfaceFormat(pattern, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(pattern);
    cache.Store(source.string(), drawn);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 24, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* texture = cache.LoadTexture(renderer, source.string(), 24, 10);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    EXPECT_TRUE(SamePixels(drawn, frame));
    EXPECT_EQ(cache.LoadTexture(renderer, source.string(), 24, 11), nullptr);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    SDL_FreeSurface(drawn);
}

TEST_F(RasterCacheTest, TheFolderKeepsWithinItsLimitDroppingThePicturesUsedLongestAgo) {
    // Each picture of 32 x 32 takes 4 KB and a header: three fit in the limit, four do not.
    constexpr std::size_t kLimit = 3 * (32 * 32 * 4 + 16);
    RasterCache small((dir / "small").string(), kLimit);
    SDL_Surface* drawn = Pattern(32, 32);
    std::vector<fs::path> sources;
    for (int i = 0; i < 6; ++i) {
        sources.push_back(dir / ("pic" + std::to_string(i) + ".svg"));
        std::ofstream(sources.back()) << "<svg width=\"32\" height=\"32\"/>" << i;
    }
    auto folderBytes = [&] {
        std::uintmax_t total = 0;
        for (auto& e : fs::directory_iterator(dir / "small")) total += fs::file_size(e.path());
        return total;
    };
    auto cached = [&](int i) {
        SDL_Surface* s = small.Load(sources[i].string(), 32, 32);
        SDL_FreeSurface(s);
        return s != nullptr;
    };
    for (int i = 0; i < 3; ++i) small.Store(sources[i].string(), drawn);
    EXPECT_EQ(folderBytes(), kLimit);
    // All three stored long ago; then 2 and 0 are used, so 1 is the one used longest ago.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(3);
    for (auto& e : fs::directory_iterator(dir / "small")) fs::last_write_time(e.path(), longAgo);
    EXPECT_TRUE(cached(2));
    EXPECT_TRUE(cached(0));
    small.Store(sources[3].string(), drawn);
    EXPECT_LE(folderBytes(), kLimit);
    EXPECT_TRUE(cached(0));
    EXPECT_FALSE(cached(1));
    EXPECT_TRUE(cached(2));
    EXPECT_TRUE(cached(3));

    // A long session of new pictures never takes the folder past its limit.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 6; ++i) {
            small.Store(sources[i].string(), drawn);
            EXPECT_LE(folderBytes(), kLimit);
        }
    SDL_FreeSurface(drawn);
}

}  // namespace
}  // namespace engine::sdl
