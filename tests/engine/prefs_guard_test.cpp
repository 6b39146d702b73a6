// Tests that a read error is not taken for damage, that the writer keeps the reader's limits, that
// two folders linked to one file do not both save, and that nothing beside a link's target but our
// own temporaries is ever removed.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/all.h"
#include "engine/core/safe_file.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Entries(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.path().filename() != "prefs";
    return n;
}

Preferences::ReadOptions Failing(ReadStep step, int error, int* failuresLeft) {
    Preferences::ReadOptions o;
    o.pauseSeconds = 0;
    o.probe = [=](ReadStep at) {
        if (at != step || *failuresLeft == 0) return 0;
        if (*failuresLeft > 0) --*failuresLeft;
        return error;
    };
    return o;
}

}  // namespace

// EIO, EMFILE and EACCES on open and on read: progress is neither lost nor set aside, the parent's
// line is up, nothing is written while it lasts, and the first good read at a save moment brings
// the child's progress back.
TEST(ReadErrors, AreNotDamageAndProgressComesBackWithTheNextGoodRead) {
    for (ReadStep step : {ReadStep::Open, ReadStep::Read}) {
        for (int error : {EIO, EMFILE, EACCES}) {
            SCOPED_TRACE(std::string(step == ReadStep::Open ? "open: " : "read: ") + std::strerror(error));
            support::TempDir dir("abjad-read-errors-");
            {
                Preferences first = Preferences::OpenInFolder(dir.path.string());
                first.SetInt("BestScoreBalonHuruf", 17);
                ASSERT_TRUE(first.Save());
            }
            const std::string saved = Bytes(dir.file());
            Debug::SetEcho(false);
            LogRecorder log;
            int failuresLeft = -1;  // for ever, until the test says otherwise
            Preferences p = Preferences::OpenInFolder(dir.path.string(), Failing(step, error, &failuresLeft));
            EXPECT_TRUE(p.readFailed());
            EXPECT_EQ(p.problem(), Preferences::Problem::ReadFailed);
            EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
            p.SetInt("BestScoreBalonHuruf", 3);  // played on defaults meanwhile
            EXPECT_FALSE(p.Save());
            p.SaveIfDirty(100);
            EXPECT_FALSE(p.Flush());
            EXPECT_EQ(Bytes(dir.file()), saved) << "untouched";
            EXPECT_EQ(Entries(dir.path), 0) << "nothing set aside, no temporary";
            EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "one warning, however often it tries";

            failuresLeft = 0;
            p.SetInt("BestScoreBalonHuruf", 4);
            p.SaveIfDirty(1000);
            EXPECT_EQ(Bytes(dir.file()), saved) << "the save moment that finds the file again writes nothing";
            EXPECT_FALSE(p.readFailed());
            EXPECT_EQ(p.problem(), Preferences::Problem::None);
            EXPECT_EQ(p.GetInt("BestScoreBalonHuruf"), 17) << "the child's progress is back";
            p.SetInt("BestScoreBalonHuruf", 20);
            ASSERT_TRUE(p.Save());
            EXPECT_EQ(Preferences(dir.file()).GetInt("BestScoreBalonHuruf"), 20);
        }
    }
}

// A failure that passes within the retries at start is not even noticed.
TEST(ReadErrors, AShortFailureAtStartIsRetriedAway) {
    support::TempDir dir("abjad-read-retry-");
    {
        Preferences first(dir.file());
        first.SetInt("GDPR", 123);
        ASSERT_TRUE(first.Save());
    }
    int failuresLeft = 2;
    Preferences p(dir.file(), Preferences::Access::ReadWrite, Failing(ReadStep::Open, EIO, &failuresLeft));
    EXPECT_FALSE(p.readFailed());
    EXPECT_EQ(p.problem(), Preferences::Problem::None);
    EXPECT_EQ(p.GetInt("GDPR"), 123);
}

// What the reader would drop the writer never writes: refused with a warning, the file unchanged.
TEST(WriterLimits, AKeyValueOrBatchTheReaderWouldRefuseIsNotStored) {
    const std::string big(1100 * 1000, 'v');
    struct Case {
        const char* what;
        std::function<bool(Preferences&)> store;
    } cases[] = {
        {"a 1.1 MB value", [&](Preferences& p) { return p.SetString("Big", big) && p.Save(); }},
        {"a value just past the limit",
         [](Preferences& p) { return p.SetString("Big", std::string(Preferences::kLongestValue + 1, 'v')) && p.Save(); }},
        {"a key past the limit", [](Preferences& p) { return p.SetInt(std::string(Preferences::kLongestKey + 1, 'k'), 1) && p.Save(); }},
        {"a batch that would pass 1 MB",
         [](Preferences& p) {
             Preferences::Batch batch;
             for (int i = 0; i < 20; ++i) batch.push_back({"Part" + std::to_string(i), std::string(60000, 'v')});
             return p.SaveBatch(batch);
         }},
        {"values added one by one past 1 MB",
         [](Preferences& p) {
             bool all = true;
             for (int i = 0; i < 20 && all; ++i) all = p.SetString("Part" + std::to_string(i), std::string(60000, 'v'));
             p.Save();
             return all;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::TempDir dir("abjad-writer-limits-");
        Preferences p(dir.file());
        p.SetInt("BestScoreMenjodohkan", 80);
        ASSERT_TRUE(p.Save());
        const std::string before = Bytes(dir.file());
        Debug::SetEcho(false);
        LogRecorder log;
        const bool stored = c.store(p);
        EXPECT_FALSE(stored);
        EXPECT_GE(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_LE(fs::file_size(dir.file()), file_limits::kPreferences);
        // Whatever was stored reads back whole, and nothing was set aside as damaged.
        LogRecorder reread;
        Preferences back(dir.file());
        EXPECT_EQ(back.GetInt("BestScoreMenjodohkan"), 80);
        EXPECT_EQ(reread.CountLevel(LogLevel::Warning), 0);
        if (std::string(c.what).rfind("values added", 0) != 0) {
            EXPECT_EQ(Bytes(dir.file()), before);
        }
    }
}

// Two data folders whose prefs link to one file are two copies: the first saves, the second says so.
TEST(LinkedPrefs, TwoFoldersLinkedToOneFileAreTwoCopies) {
    support::TempDir dir("abjad-linked-");
    for (const char* folder : {"a", "b", "shared"}) fs::create_directories(dir.path / folder);
    fs::create_symlink("../shared/prefs", dir.path / "a" / "prefs");
    fs::create_symlink(dir.path / "shared" / "prefs", dir.path / "b" / "prefs");
    Debug::SetEcho(false);
    LogRecorder log;
    Preferences a = Preferences::OpenInFolder((dir.path / "a").string());
    Preferences b = Preferences::OpenInFolder((dir.path / "b").string());
    EXPECT_TRUE(a.saving());
    EXPECT_FALSE(b.saving());
    EXPECT_EQ(b.problem(), Preferences::Problem::AnotherCopy);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    a.SetInt("Shape-huruf0-Stars", 3);
    ASSERT_TRUE(a.Save());
    b.SetInt("Shape-huruf0-Stars", 1);
    b.Flush();
    EXPECT_EQ(Preferences((dir.path / "shared" / "prefs").string()).GetInt("Shape-huruf0-Stars"), 3);
    // A link into its own folder is no second copy.
    support::TempDir own("abjad-linked-own-");
    fs::create_symlink("prefs.real", own.path / "prefs");
    EXPECT_TRUE(Preferences::OpenInFolder(own.path.string()).saving());
}

// Beside a link's target only our writer's own temporaries are cleaned; the target's neighbours
// of any other name, however alike, stay.
TEST(LinkedPrefs, TheCleanUpBesideALinksTargetRemovesOnlyOurTemporaries) {
    support::TempDir dir("abjad-linked-tidy-");
    fs::create_directories(dir.path / "data");
    fs::create_directories(dir.path / "elsewhere");
    fs::create_symlink(dir.path / "elsewhere" / "x", dir.path / "data" / "prefs");
    const std::vector<std::string> ours = {"x.tmp.12", "x.tmp.12.3", "x.damaged.tmp.4", "x.damaged.2.tmp.5.6"};
    const std::vector<std::string> theirs = {"x.tmp", "x.tmp.bak", "x.tmp.12x", "x.damaged.tmp", "x.old.tmp.3", "y.tmp.1"};
    for (auto& name : ours) std::ofstream(dir.path / "elsewhere" / name) << "half";
    for (auto& name : theirs) std::ofstream(dir.path / "elsewhere" / name) << "theirs";
    fs::create_directories(dir.path / "elsewhere" / "x.tmp.99");  // a folder of that name is not ours either
    Preferences p = Preferences::OpenInFolder((dir.path / "data").string());
    ASSERT_TRUE(p.saving());
    for (auto& name : ours) EXPECT_FALSE(fs::exists(dir.path / "elsewhere" / name)) << name;
    for (auto& name : theirs) EXPECT_EQ(Bytes(dir.path / "elsewhere" / name), "theirs") << name;
    EXPECT_TRUE(fs::is_directory(dir.path / "elsewhere" / "x.tmp.99"));
    p.SetInt("k", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Preferences((dir.path / "elsewhere" / "x").string()).GetInt("k"), 1);
}
