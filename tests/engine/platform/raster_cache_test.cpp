// The raster cache: drawn pictures come back exactly, a changed source or a damaged cache file is never used, and the
// folder stays within its limit by dropping the pictures used longest ago.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/sdl/raster_cache.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own with one source picture and a cache beside it. The members
// are initialised in the order they are declared, so `dir` has to stay ahead of `source` and
// `cache`, which are built from it.
struct RasterCacheTest : ::testing::Test {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path, so the constructor and the destructor both clear it.
    fs::path dir = fs::temp_directory_path() / ("abjad_raster_" + std::to_string(getpid()));
    fs::path source = dir / "pic.svg";
    RasterCache cache{(dir / "cache").string()};

    // Runs after `cache` is constructed and wipes the whole folder, so no cache folder exists when
    // a test begins: the first Store has to make it.
    RasterCacheTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(source) << "<svg width=\"4\" height=\"3\"/>";
    }
    ~RasterCacheTest() override { fs::remove_all(dir); }

    // Single pixels all different, then a run over the last rows: both kinds of words.
    static RunPicture Pattern(int w, int h) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        // For 8 x 8 pixels, 64 * 2 / 3 gives 42 single pixels, each a step of 0x01020304 from the
        // one before so that no two neighbours are equal, then a run of 22.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = i < pixels.size() * 2 / 3 ? 0x01020304u * static_cast<std::uint32_t>(i + 1) : 0xff336699u;
        // From returns an optional; it can be dereferenced unchecked because the words come from
        // exactly w * h pixels.
        return *RunPicture::From(RunWords(pixels.data(), pixels.size()), w, h);
    }
    static std::vector<std::uint32_t> Pixels(const RunPicture& p) {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(p.width()) * p.height());
        p.CopyTo(out.data(), p.width() * 4, 0, 0, p.width(), p.height());
        return out;
    }
    // Compares laid-out pixels after the sizes; a missing picture ends the chain before anything
    // is dereferenced.
    static bool Same(const std::optional<RunPicture>& back, const RunPicture& drawn) {
        return back && back->width() == drawn.width() && back->height() == drawn.height() && Pixels(*back) == Pixels(drawn);
    }
    // Returns the first entry found, so it names the right file only while the cache folder holds
    // a single one. An empty folder gives an empty path.
    fs::path OnlyCacheFile() {
        for (auto& e : fs::directory_iterator(dir / "cache")) return e.path();
        return {};
    }
};

TEST_F(RasterCacheTest, APictureComesBackExactlyAtItsOwnSizeOnly) {
    const RunPicture drawn = Pattern(40, 30);
    EXPECT_FALSE(cache.Load(source.string(), 40, 30));
    cache.Store(source.string(), drawn);
    EXPECT_TRUE(Same(cache.Load(source.string(), 40, 30), drawn));
    EXPECT_EQ(fs::file_size(OnlyCacheFile()), 16 + drawn.words().size() * 4) << "the words, not the pixels";
    EXPECT_FALSE(cache.Load(source.string(), 41, 30)) << "another size is drawn anew";
    // A cache made without a folder is switched off, and its Load finds nothing even for a source
    // that another cache holds.
    EXPECT_FALSE(RasterCache().enabled());
    EXPECT_FALSE(RasterCache().Load(source.string(), 40, 30));
}

TEST_F(RasterCacheTest, AnEditedSourceOrADamagedFileIsNotUsed) {
    const RunPicture drawn = Pattern(8, 8);
    cache.Store(source.string(), drawn);
    const fs::path file = OnlyCacheFile();
    // Measured once for all the cases: each stores the same picture again, so the undamaged length
    // does not change.
    const auto bytes = fs::file_size(file);
    // Opening with both in and out keeps the rest of the file, where out alone would empty it. The
    // stream closes on return, so the word is on file before the next Load.
    auto overwrite = [&](std::streamoff at, std::uint32_t word) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(reinterpret_cast<const char*>(&word), 4);
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // The damage is only described here and runs later in the loop. Offset 16 is the first word
    // after the header; the last two words are the final run's count and its pixel. The grown run
    // claims 65535 pixels in a picture of 64.
    const Case cases[] = {
        {"cut short", [&] { fs::resize_file(file, bytes - 1); }},
        {"cut short by a word", [&] { fs::resize_file(file, bytes - 4); }},
        {"longer", [&] { std::ofstream(file, std::ios::app) << "x"; }},
        {"another header", [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write("XXXX", 4); }},
        {"the pixels of the earlier format", [&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write("ABR1", 4); }},
        {"empty", [&] { std::ofstream(file, std::ios::trunc); }},
        // The words no longer fill the picture exactly.
        {"a run grown past the end", [&] { overwrite(16 + static_cast<std::streamoff>(drawn.words().size() - 2) * 4, 0xffffu << 1 | 1); }},
        {"a stretch of no pixels", [&] { overwrite(16, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored afresh and loaded once before the damage, so that the miss afterwards can come
        // only from this case and not from the one before it.
        cache.Store(source.string(), drawn);
        ASSERT_TRUE(cache.Load(source.string(), 8, 8));
        c.damage();
        EXPECT_FALSE(cache.Load(source.string(), 8, 8));
    }
    // Puts a good file back first, so that the edited source is the only reason left for the miss.
    cache.Store(source.string(), drawn);
    std::ofstream(source) << "<svg width=\"4\" height=\"3\"><rect/></svg>";  // edited: another length
    EXPECT_FALSE(cache.Load(source.string(), 8, 8));
}

// Opening a pipe for reading normally blocks until something opens it for writing, so a Load that
// simply opened the path would hang this test instead of failing it.
TEST_F(RasterCacheTest, APipeOrAFolderInPlaceOfACacheFileIsPassedOverWithoutWaiting) {
    const RunPicture drawn = Pattern(8, 8);
    for (const char* what : {"pipe", "folder"}) {
        SCOPED_TRACE(what);
        cache.Store(source.string(), drawn);
        const fs::path file = OnlyCacheFile();
        fs::remove(file);
        if (std::string(what) == "pipe")
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_directory(file);
        EXPECT_FALSE(cache.Load(source.string(), 8, 8));
        // Clears the path for the next round's Store; the folder is empty, so a plain remove is
        // enough.
        fs::remove(file);
    }
}

TEST_F(RasterCacheTest, TheFolderKeepsWithinItsLimitDroppingThePicturesUsedLongestAgo) {
    const RunPicture drawn = Pattern(32, 32);
    // Each picture takes its words and a header: three fit in the limit, four do not.
    const std::size_t kLimit = 3 * (drawn.words().size() * 4 + 16);
    // Uses a folder apart from the fixture's cache, so that only these pictures count towards the
    // limit.
    RasterCache small((dir / "small").string(), kLimit);
    std::vector<fs::path> sources;
    for (int i = 0; i < 6; ++i) {
        sources.push_back(dir / ("pic" + std::to_string(i) + ".svg"));
        std::ofstream(sources.back()) << "<svg width=\"32\" height=\"32\"/>" << i;
    }
    // Adds up every file in the folder, whatever its name, so a temporary left behind by Store
    // would count too.
    auto folderBytes = [&] {
        std::uintmax_t total = 0;
        for (auto& e : fs::directory_iterator(dir / "small")) total += fs::file_size(e.path());
        return total;
    };
    // Asking is also using: a hit makes the picture a recently used one, so the order of these
    // calls decides what is dropped next.
    auto cached = [&](int i) { return small.Load(sources[i].string(), 32, 32).has_value(); };
    for (int i = 0; i < 3; ++i) small.Store(sources[i].string(), drawn);
    EXPECT_EQ(folderBytes(), kLimit);
    // All three stored long ago; then 2 and 0 are used, so 1 is the one used longest ago.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(3);
    // Write times stand for the last use. Moving them back three hours makes the two loads that
    // follow clearly newer, however coarse the file system's clock is.
    for (auto& e : fs::directory_iterator(dir / "small")) fs::last_write_time(e.path(), longAgo);
    EXPECT_TRUE(cached(2));
    EXPECT_TRUE(cached(0));
    // A fourth picture needs the room of one: 2 and 0 were just loaded, so 1, still three hours
    // old, has to go.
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
}

// What 60 runs killed while storing leave: a temporary each. The next start removes those older than
// a minute; younger ones (another copy drawing now) stay but count, so the folder keeps its limit.
TEST_F(RasterCacheTest, TemporariesOfKilledRunsGoAtTheNextStartAndCountUntilThen) {
    const RunPicture drawn = Pattern(32, 32);
    const std::size_t picture = drawn.words().size() * 4 + 16;
    const std::size_t kLimit = 4 * picture;
    const fs::path folder = dir / "killed";
    fs::create_directories(folder);
    std::vector<fs::path> sources;
    for (int i = 0; i < 6; ++i) {
        sources.push_back(dir / ("pic" + std::to_string(i) + ".svg"));
        std::ofstream(sources.back()) << "<svg width=\"32\" height=\"32\"/>" << i;
    }
    {
        // Fills the folder to exactly its limit of four pictures. The block ends this cache's life
        // before the temporaries appear, so `next` below stands for a new start.
        RasterCache first(folder.string(), kLimit);
        for (int i = 0; i < 4; ++i) first.Store(sources[static_cast<std::size_t>(i)].string(), drawn);
    }
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // Sixty files of half a picture come to about thirty pictures, far past the limit of four. The
    // time is set after the unnamed stream has closed, since writing would renew it.
    for (int kill = 0; kill < 60; ++kill) {
        const fs::path tmp = folder / ("00000000000000" + std::to_string(10 + kill) + ".raster.tmp." + std::to_string(1000 + kill));
        std::ofstream(tmp, std::ios::binary) << std::string(picture / 2, 'x');
        fs::last_write_time(tmp, longAgo);
    }
    std::ofstream(folder / "notes.tmp") << "not ours";
    // A temporary ends in its number, so its extension is not ".raster" and it has to be
    // recognised by the middle of its name. "notes.tmp" matches neither test and is never counted.
    auto bytes = [&](bool temporaries) {
        std::uintmax_t total = 0;
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".raster" || (temporaries && e.path().string().find(".raster.tmp.") != std::string::npos))
                total += fs::file_size(e.path());
        return total;
    };
    // The constructor alone must do the clearing: nothing is stored or loaded before the checks
    // that follow.
    RasterCache next(folder.string(), kLimit);
    EXPECT_EQ(bytes(true), bytes(false)) << "no temporary left";
    EXPECT_LE(bytes(true), kLimit);
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));

    // Two young temporaries of a copy drawing now take their room from the pictures.
    for (int i = 0; i < 2; ++i) std::ofstream(folder / ("young.raster.tmp." + std::to_string(i + 1)), std::ios::binary) << std::string(picture, 'y');
    // The two young files take two of the four places, so at most two pictures can remain once
    // both stores are done, although four were there before.
    next.Store(sources[4].string(), drawn);
    next.Store(sources[5].string(), drawn);
    EXPECT_LE(bytes(true), kLimit);
    EXPECT_TRUE(fs::exists(folder / "young.raster.tmp.1"));
}

}  // namespace
}  // namespace engine::sdl
