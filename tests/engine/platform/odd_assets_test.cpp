// Tests that pictures, sounds and content files that are not plain files, or too large, or declare
// an invalid size, give a warning and a stand-in, and never hang.
#include <filesystem>
#include <fstream>

#include "engine/platform/script/tour_runner.h"
#include "engine/platform/sdl/svg_size.h"
#include "engine/platform/sdl/wav_decoder.h"
#include "sdl_fixture.h"
#include "support/odd_files.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

using OddAssets = SdlFixture;

// A file just past the limit of its kind, made without writing its bytes.
void MakePastLimit(const fs::path& path, std::uint64_t limit) {
    // Whatever stood at this path before, even a folder or a link, has to go first, or the stream
    // below could fail to open or write through the link.
    fs::remove_all(path);
    // The temporary stream closes at the end of this statement, so the file exists with its four
    // bytes before resize_file, which needs an existing file, extends it.
    std::ofstream(path, std::ios::binary) << "RIFF";
    fs::resize_file(path, limit + 1);
}

// Crosses each reader with each odd kind of file and with one a single byte over its limit. A pass
// means that the reader came back in time, gave its empty result or placeholder, and logged
// exactly one warning.
TEST_F(OddAssets, PicturesSoundsAndContentFilesWarnOnceAndNeverWait) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><!-- padding -->\n";
    struct Reader {
        const char* name;
        std::string key;
        std::uint64_t limit;
        std::function<bool(const std::string& key)> readsNothing;
    };
    // A picture is never absent: failure shows as the placeholder flag, whereas the sound and text
    // readers return something that tests as empty.
    auto picture = [this](const std::string& key) { return textures_->Get(key).placeholder; };
    const Reader readers[] = {
        {"an SVG picture", "pictures/odd.svg", file_limits::kPicture, picture},
        {"a PNG picture", "pictures/odd.png", file_limits::kPicture, picture},
        {"a sound, opened", "voice/odd.wav", file_limits::kSound,
         [this](const std::string& key) { return !sdl::OpenWav(folder_.string() + "/" + key, "odd"); }},
        {"a sound, decoded", "voice/odd.wav", file_limits::kSound,
         [this](const std::string& key) { return !sdl::DecodeWav(folder_.string() + "/" + key, "odd"); }},
        {"a content file", "letters/odd.txt", file_limits::kLetters,
         [](const std::string& key) {
             return !Engine::current().service<Assets>().loader()->ReadText(key).has_value();
         }},
    };
    for (const Reader& reader : readers) {
        // The folder of a key such as "letters/odd.txt" may not exist yet, and the files are made
        // directly inside it.
        fs::create_directories((folder_ / reader.key).parent_path());
        std::vector<std::pair<std::string, std::function<void()>>> odd;
        // The two-megabyte kind is left out for readers whose limit is 2097152 bytes or more,
        // since its size alone would not be a reason to refuse it. The closure copies kind because
        // it runs after this loop has ended; reader and svg outlive it and are held by reference.
        for (support::OddFile kind : support::kOddFiles)
            if (kind != support::OddFile::TwoMegabytes || reader.limit < (2u << 20))
                odd.emplace_back(support::Name(kind), [&, kind] { support::MakeOddFile((folder_ / reader.key).string(), kind, svg); });
        odd.emplace_back("a file past its limit", [&] { MakePastLimit(folder_ / reader.key, reader.limit); });
        for (auto& [what, make] : odd) {
            SCOPED_TRACE(std::string(reader.name) + " that is " + what);
            // The kinds take turns at one path, so each maker has to replace what the previous one
            // left there.
            make();
            auto outcome = support::RunsInTime([&] {
                Debug::SetEcho(false);
                LogRecorder log;
                // The left side runs first, so the warnings are counted after the read. Two
                // warnings fail as surely as none.
                bool ok = reader.readsNothing(reader.key) && log.CountLevel(LogLevel::Warning) == 1;
                // The check outside sees only the outcome, so the log texts are printed here while
                // the recorder still exists.
                if (!ok) std::cerr << testing::PrintToString(log.Texts()) << "\n";
                return ok;
            });
            EXPECT_EQ(outcome, support::Outcome::Passed);
        }
    }
}

// A loop of links, a link to itself and a dangling link among the pictures or the tour's files are
// skipped; every plain file is still found, and nothing throws.
TEST_F(OddAssets, FolderWalksSkipLinkLoopsAndOddEntries) {
    for (const char* sub : {"pictures", "tour"}) {
        SCOPED_TRACE(sub);
        const fs::path dir = folder_ / sub;
        fs::create_directories(dir);
        // This text is a valid tour step, so the one file serves both walks: the listing returns
        // its key and the tour loader a step named "one". The picture beside it must be listed but
        // add no step.
        std::ofstream(dir / "a.txt") << "step one\nframes 1\n";
        std::ofstream(dir / "b.svg") << "<svg width=\"2\" height=\"2\"/>";
        // Link targets are relative to the link's own folder and need not exist yet, which lets
        // the two links point at each other.
        fs::create_symlink("loop2.txt", dir / "loop1.txt");
        fs::create_symlink("loop1.txt", dir / "loop2.txt");
        fs::create_symlink("self.txt", dir / "self.txt");
        fs::create_symlink("gone.txt", dir / "dangling.txt");
        // A link to its own folder: a walk that followed it would meet a.txt again as here/a.txt,
        // here/here/a.txt and so on, and the exact comparison of keys below would fail.
        fs::create_symlink(".", dir / "here");
        Debug::SetEcho(false);
        LogRecorder log;
        std::vector<std::string> keys;
        std::vector<TourStep> steps;
        EXPECT_NO_THROW(keys = Engine::current().service<Assets>().loader()->List(sub));
        EXPECT_NO_THROW(steps = LoadTourFolder(dir.string()));
        EXPECT_EQ(keys, (std::vector<std::string>{std::string(sub) + "/a.txt", std::string(sub) + "/b.svg"}));
        // Stops the test before steps[0] is read from an empty list.
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].name, "one");
        EXPECT_GE(log.CountLevel(LogLevel::Warning), 1) << "the loops are named";
    }
}

// The SVG loader leaks on sizes like these; they never reach it.
TEST_F(OddAssets, AnSvgWithAnInvalidSizeOrViewBoxIsAPlaceholderWithAWarning) {
    // Each root breaks one rule or more: negative or non-numeric sizes, a viewBox with three
    // numbers or no width, an infinite width. The last has a sound viewBox but neither width nor
    // height, and that is refused too.
    const char* roots[] = {
        R"(<svg width="-5" height="nan">)",
        R"(<svg width="10" height="10" viewBox="0 0 -5 nan">)",
        R"(<svg width="10" height="10" viewBox="0 0 10">)",
        R"(<svg width="10" height="10" viewBox="0 0 0 10">)",
        R"(<svg width="inf" height="10">)",
        R"(<svg viewBox="0 0 10 10">)",
    };
    int i = 0;
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        // Each root gets its own key, bad0 to bad5, so no answer can come from a picture loaded
        // earlier under the same key.
        const std::string key = "pictures/bad" + std::to_string(i++) + ".svg";
        std::ofstream(folder_ / key) << root << R"(<rect width="4" height="4" fill="red"/></svg>)";
        LogRecorder log;
        EXPECT_FALSE(textures_->DeclaredSize(key));
        EXPECT_TRUE(textures_->Get(key).placeholder);
        // The recorder is new for each root and covers both calls above, so asking for the size
        // and then for the picture must give one warning between them.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    }
    // The counterpart to the refusals: commas are accepted between the viewBox numbers, and the
    // size comes back as whole numbers, width first.
    EXPECT_EQ(sdl::SvgDeclaredSize(R"(<svg width="10" height="20" viewBox="0,0,10,20">)"), std::make_pair(10, 20));
}

}  // namespace
}  // namespace engine::test
