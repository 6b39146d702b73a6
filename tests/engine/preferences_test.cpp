#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/all.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("abjad-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const std::string& name = "prefs") const { return (path / name).string(); }
};

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Preferences, RoundTripsAllKindsWithAwkwardKeysAndValues) {
    TempDir dir;
    const std::string keys[] = {"plain", "with space", "a=b", "line\nbreak", "tab\tkey", "back\\slash",
                                "Kupu-kupu ü 字", ""};
    {
        Preferences p(dir.file());
        int i = 0;
        for (auto& k : keys) {
            p.SetInt("i:" + k, -7 + i);
            p.SetFloat("f:" + k, 0.1f * i);
            p.SetString("s:" + k, k + "\r\n=\t\\ value");
            ++i;
        }
        ASSERT_TRUE(p.Save());
    }
    LogRecorder rec;
    Preferences back(dir.file());
    int i = 0;
    for (auto& k : keys) {
        SCOPED_TRACE(k);
        EXPECT_EQ(back.GetInt("i:" + k), -7 + i);
        EXPECT_FLOAT_EQ(back.GetFloat("f:" + k), 0.1f * i);
        EXPECT_EQ(back.GetString("s:" + k), k + "\r\n=\t\\ value");
        ++i;
    }
    EXPECT_EQ(rec.lines().size(), 0u);
}

TEST(Preferences, DefaultsForMissingKeysAndForAnotherKind) {
    Preferences p;
    p.SetString("name", "x");
    EXPECT_EQ(p.GetInt("missing", 5), 5);
    EXPECT_EQ(p.GetInt("name", 3), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    p.DeleteKey("name");
    EXPECT_FALSE(p.HasKey("name"));
    p.SetInt("a", 1);
    p.DeleteAll();
    EXPECT_TRUE(p.values().empty());
}

TEST(Preferences, DamagedFilesKeepWhatIsReadableAndWarnOnce) {
    TempDir dir;
    std::map<std::string, Preferences::Value> good{{"BestScore", 84}, {"Volume", 0.5f}, {"Name", std::string("Ani")}};
    const std::string whole = Preferences::Serialize(good);

    std::string badLines = whole;
    badLines.insert(badLines.find('\n') + 1, "garbage line\ni\tno\tchecksum\tffffffff\n\n\n");

    std::mt19937 rng(7);
    std::string noise(4096, '\0');
    for (auto& c : noise) c = static_cast<char>(rng());

    struct Case {
        const char* name;
        std::string text;
        std::size_t kept;
    };
    const Case cases[] = {
        {"truncated mid-line", whole.substr(0, whole.size() - 5), 2},
        {"a few bad lines", badLines, 3},
        {"random bytes", noise, 0},
        {"foreign text file", "[section]\nkey=value\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.file(), c.text);
        LogRecorder rec;
        Preferences p(dir.file());
        EXPECT_EQ(p.values().size(), c.kept);
        EXPECT_EQ(rec.CountLevel(LogLevel::Warning), 1);
        if (c.kept == 3) {
            EXPECT_EQ(p.GetInt("BestScore"), 84);
        }
        // The store stays usable and the next save writes a clean file.
        p.SetInt("After", 1);
        ASSERT_TRUE(p.Save());
        LogRecorder again;
        Preferences reread(dir.file());
        EXPECT_EQ(reread.GetInt("After"), 1);
        EXPECT_EQ(again.lines().size(), 0u);
    }
}

TEST(Preferences, ASaveCutOffBeforeTheRenameLeavesTheOldFile) {
    TempDir dir;
    {
        Preferences p(dir.file());
        p.SetInt("BestScoreBalonHuruf", 70);
        ASSERT_TRUE(p.Save());
    }
    const std::string before = ReadFile(dir.file());
    // What a crash leaves behind: a half-written temporary next to the real file.
    WriteFile(dir.file() + ".tmp", before.substr(0, before.size() / 2));
    Preferences p(dir.file());
    EXPECT_EQ(p.GetInt("BestScoreBalonHuruf"), 70);
    p.SetInt("BestScoreBalonHuruf", 90);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Preferences(dir.file()).GetInt("BestScoreBalonHuruf"), 90);
}

TEST(Preferences, EngineSavesChangedValuesAtTheEndOfAFrame) {
    TempDir dir;
    Engine e;
    e.SetPreferences(Preferences(dir.file()));
    PlayerPrefs::SetInt("GDPR", 1);
    e.Frame(1.0f / 60);
    EXPECT_EQ(Preferences(dir.file()).GetInt("GDPR"), 1);
}

TEST(Preferences, FailedSaveIsRetriedOnTheNextChanceWithOneWarning) {
    TempDir dir;
    fs::create_directories(dir.path / "blocked");
    Preferences p((dir.path / "blocked").string());
    p.SetInt("k", 2);
    LogRecorder rec;
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(p.GetInt("k"), 2);
    p.SaveIfDirty();
    p.SaveIfDirty();
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(rec.CountLevel(LogLevel::Warning), 1);
    EXPECT_EQ(p.savedCount(), 0u) << "a failed write is not a save";
    fs::remove_all(dir.path / "blocked");
    p.SaveIfDirty();
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(p.savedCount(), 1u);
    EXPECT_EQ(Preferences((dir.path / "blocked").string()).GetInt("k"), 2);
}

// The web platform copies the file to the browser's storage after each write it counts.
TEST(Preferences, SavedCountCountsEveryWriteOfTheFileOnly) {
    TempDir dir;
    Preferences onDisk(dir.file());
    onDisk.SaveIfDirty();
    EXPECT_EQ(onDisk.savedCount(), 0u) << "nothing changed, nothing written";
    onDisk.SetInt("k", 1);
    onDisk.SaveIfDirty();
    onDisk.Save();
    EXPECT_EQ(onDisk.savedCount(), 2u);

    Preferences inMemory;
    inMemory.SetInt("k", 1);
    EXPECT_TRUE(inMemory.Save());
    EXPECT_EQ(inMemory.savedCount(), 0u) << "no file, nothing to copy";
}
