// Where the letter files are read from, odd files in their place, and how much a damaged one says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/all.h"
#include "engine/render/asset_provider.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"
#include "tracing/letter_data.h"
#include "tracing/letter_library.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::LogRecorder;

// A platform's loader whose asset folder is a folder of the test's own.
struct FolderLoader : engine::AssetLoader {
    std::string folder;
    engine::SpritePtr LoadSprite(const std::string&) override { return nullptr; }
    engine::AudioClipPtr LoadClip(const std::string&) override { return nullptr; }
    std::string Folder() const override { return folder; }
};

struct LetterFiles : testing::Test {
    support::TempDir temp{"abjad-letters-"};
    const fs::path dir = temp.path;
    LetterFiles() { fs::create_directories(dir / "letters"); }
};

// The build's folder holds the real letters; an assets folder without them must not borrow them.
TEST_F(LetterFiles, AFileMissingFromTheAssetsFolderInUseIsAWarningNotTheBuildsCopy) {
    auto loader = std::make_shared<FolderLoader>();
    loader->folder = dir.string();
    {
        engine::Engine e;
        e.service<engine::Assets>().SetLoader(loader);
        LogRecorder log;
        const app::LetterSet& set = app::LetterSetFile(app::kCapitalLetters);
        EXPECT_TRUE(set.letters.empty());
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_NE(log.lines()[0].text.find(dir.string()), std::string::npos) << log.lines()[0].text;
    }
    // The same key in the folder in use is what is read.
    engine::Engine e;
    e.service<engine::Assets>().SetLoader(loader);
    std::ofstream(dir / app::kCapitalLetters) << "set huruf Besar\nguides 100 50 0 -32\nstroke-width 14\n";
    EXPECT_EQ(app::LetterSetFile(app::kCapitalLetters).jenis, "huruf");
}

TEST_F(LetterFiles, OddFilesWarnOnceAndNeverWait) {
    const std::string path = (dir / "letters" / "capitals.txt").string();
    for (support::OddFile kind : support::kOddFiles) {
        SCOPED_TRACE(support::Name(kind));
        support::MakeOddFile(path, kind, "line 1 2 0 0 10 10\n");
        auto outcome = support::RunsInTime([&] {
            engine::Debug::SetEcho(false);
            LogRecorder log;
            return app::LoadLetterSet(path).letters.empty() && log.CountLevel(LogLevel::Warning) == 1;
        });
        EXPECT_EQ(outcome, support::Outcome::Passed);
    }
}

TEST_F(LetterFiles, ADamagedFileGivesTenWarningsAndOneSummary) {
    std::string text = "set huruf Besar\n";
    for (int i = 0; i < 10000; ++i) text += "nonsense " + std::to_string(i) + "\n";
    LogRecorder log;
    app::LetterSet set = app::ParseLetterSet(text, "bad.txt");
    EXPECT_EQ(set.jenis, "huruf");
    ASSERT_EQ(log.CountLevel(LogLevel::Warning), 11);
    EXPECT_NE(log.lines().back().text.find("9990 more warnings"), std::string::npos) << log.lines().back().text;
}

}  // namespace
