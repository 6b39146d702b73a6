// Tests that saved progress survives kills, failures, odd files, a second copy and a deleted folder.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/all.h"
#include "engine/core/data_folder_lock.h"
#include "support/temp_dir.h"
#include "engine/core/safe_file.h"
#include "engine/platform/settings.h"
#include "support/odd_files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct TempDir : support::TempDir {
    TempDir() : support::TempDir("abjad-save-") {}
};

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int Temporaries(const fs::path& dir) {
    int n = 0;
    for (auto& name : Names(dir)) n += name.find(".tmp") != std::string::npos;
    return n;
}

// What finishing letter 0 writes: its stars, letter 1's unlock, three stroke colours; `g` tells the
// old batch from the new one in every key.
Preferences::Batch LetterBatch(int g) {
    const std::string colour = std::to_string(g) + ",0,0,1";
    return {{"Shape-huruf0-Stars", g},
            {"Shape-huruf1-isLocked", g},
            {"Shape-huruf0-Path-1-2", colour},
            {"Shape-huruf0-Path-2-3", colour},
            {"Shape-huruf0-Path-3-4", colour}};
}

// Which batch every key of the letter batch holds: 1 or 2 when all agree, -1 when they are mixed.
int BatchIn(const Preferences& p) {
    std::set<int> seen;
    for (auto& [key, value] : LetterBatch(0)) {
        if (std::holds_alternative<int>(value)) seen.insert(p.GetInt(key, -1));
        else seen.insert(std::atoi(p.GetString(key, "-1").c_str()));
    }
    return seen.size() == 1 ? *seen.begin() : -1;
}

void SaveOldBatch(const std::string& path, bool damaged) {
    Preferences p(path);
    p.SaveBatch(LetterBatch(1));
    // A line of junk at the end: the first save must set the file aside before replacing it.
    if (damaged) std::ofstream(path, std::ios::app) << "junk\n";
}

}  // namespace

// Kills a child at each system call of a batch save in turn (and, with a damaged file, at each call
// of setting it aside first); a restart finds the whole batch old or the whole batch new.
TEST(SaveBatch, AKillAtEverySystemCallOfTheSaveLeavesTheWholeBatchOldOrNew) {
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged file" : "good file");
        TempDir dir;
        int killPoints = 0;
        std::set<int> states;
        for (int n = 1;; ++n) {
            fs::remove_all(dir.path);
            fs::create_directories(dir.path);
            SaveOldBatch(dir.file(), damaged);
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) {
                Debug::SetEcho(false);
                Preferences p(dir.file());
                int calls = 0;
                p.SetWriteProbe([&](WriteStep) {
                    if (++calls == n) ::raise(SIGKILL);
                    return true;
                });
                _exit(p.SaveBatch(LetterBatch(2)) ? 0 : 1);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            LogRecorder log;
            Preferences back(dir.file());
            const int state = BatchIn(back);
            EXPECT_NE(state, -1) << "mixed after a kill at call " << n;
            states.insert(state);
            EXPECT_EQ(Temporaries(dir.path), 0) << "the restart tidies what the kill left";
            if (!WIFSIGNALED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                EXPECT_EQ(state, 2);
                break;
            }
            ++killPoints;
        }
        // create, write, sync, close, rename, sync the folder; twice over with a file to set aside.
        EXPECT_EQ(killPoints, damaged ? 12 : 6);
        EXPECT_EQ(states, (std::set<int>{1, 2}));
    }
}

TEST(SaveBatch, AFailureAtAnyStepKeepsTheOldFileAndTheBatchIsSavedWhenWritingWorksAgain) {
    const WriteStep steps[] = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync,
                               WriteStep::Close, WriteStep::Rename, WriteStep::SyncFolder};
    for (WriteStep failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir dir;
        SaveOldBatch(dir.file(), false);
        LogRecorder log;
        Preferences p(dir.file());
        p.SetWriteProbe([&](WriteStep step) { return step != failing; });
        EXPECT_FALSE(p.SaveBatch(LetterBatch(2)));
        EXPECT_EQ(p.problem(), Preferences::Problem::WriteFailed);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_EQ(BatchIn(p), 2) << "plays on with the new values";
        // A failed folder sync comes after the rename: the new file may be there, whole.
        const int onDisk = BatchIn(Preferences(dir.file(), Preferences::Access::ReadOnly));
        EXPECT_EQ(onDisk, failing == WriteStep::SyncFolder ? 2 : 1);
        EXPECT_EQ(Temporaries(dir.path), 0);
        p.SetWriteProbe({});
        EXPECT_TRUE(p.Flush());
        EXPECT_EQ(p.problem(), Preferences::Problem::None);
        EXPECT_EQ(BatchIn(Preferences(dir.file())), 2);
    }
}

// The browser copies the folder to its storage once per write it counts: a batch is one.
TEST(SaveBatch, IsOneWriteHoweverManyKeys) {
    TempDir dir;
    Engine e;
    e.SetPreferences(Preferences(dir.file()));
    PlayerPrefs::SaveBatch(LetterBatch(3));
    e.Frame(1.0f / 60);
    EXPECT_EQ(e.prefs().savedCount(), 1u);
    EXPECT_EQ(BatchIn(Preferences(dir.file())), 3);
}

// A FIFO, a device, a folder or a 2 MB file where the preferences are: one warning, no hang, and
// the first save puts a plain file in place with the odd one kept aside.
TEST(OddFiles, PreferencesWarnOnceNeverWaitAndKeepTheOddFileAside) {
    // A file of the store's own format with entries well past 1 MB, so that its start is readable.
    std::map<std::string, Preferences::Value> many;
    for (int i = 0; i < 100000; ++i) many["k" + std::to_string(i)] = i;
    const std::string entries = Preferences::Serialize(many);
    for (support::OddFile kind : support::kOddFiles) {
        SCOPED_TRACE(support::Name(kind));
        TempDir dir;
        support::MakeOddFile(dir.file(), kind, entries);
        auto outcome = support::RunsInTime([&] {
            Debug::SetEcho(false);
            LogRecorder log;
            Preferences p(dir.file());
            bool ok = log.CountLevel(LogLevel::Warning) == 1;
            if (kind == support::OddFile::TwoMegabytes) ok = ok && p.GetInt("k10", -1) == 10 && p.values().size() > 1000;
            p.SetInt("BestScore", 7);
            ok = ok && p.Save() && fs::is_regular_file(fs::symlink_status(dir.file())) &&
                 Preferences(dir.file()).GetInt("BestScore") == 7 && fs::exists(fs::symlink_status(dir.file("prefs.damaged")));
            if (kind == support::OddFile::TwoMegabytes) ok = ok && fs::file_size(dir.file("prefs.damaged")) >= (2u << 20);
            if (!ok) std::cerr << testing::PrintToString(log.Texts()) << "\n";
            return ok;
        });
        EXPECT_EQ(outcome, support::Outcome::Passed);
    }
}

TEST(OddFiles, SettingsWarnOnceAndNeverWait) {
    for (support::OddFile kind : support::kOddFiles) {
        SCOPED_TRACE(support::Name(kind));
        TempDir dir;
        support::MakeOddFile(dir.file("settings.txt"), kind, "ads.mode = demo\n");
        auto outcome = support::RunsInTime([&] {
            Engine e;
            Debug::SetEcho(false);
            LogRecorder log;
            Settings s;
            s.Set("ads.mode", "off");
            return !s.LoadFile(dir.file("settings.txt")) && s.Get("ads.mode") == "off" &&
                   log.CountLevel(LogLevel::Warning) == 1;
        });
        EXPECT_EQ(outcome, support::Outcome::Passed);
    }
}

TEST(OddFiles, TheReaderTakesOnlyTheLimitHoweverLargeTheFile) {
    TempDir dir;
    WriteFile(dir.file("big"), std::string(3000, '\n'));
    FileRead kept = ReadRegularFile(dir.file("big"), 1000, OverLimit::KeepStart);
    EXPECT_TRUE(kept.ok() && kept.cut);
    EXPECT_EQ(kept.bytes.size(), 1000u);
    EXPECT_EQ(kept.size, 3000u);
    FileRead refused = ReadRegularFile(dir.file("big"), 1000);
    EXPECT_EQ(refused.status, FileRead::Status::Unreadable);
    EXPECT_TRUE(refused.bytes.empty());
    FileRead head = ReadRegularFile(dir.file("big"), 4000, OverLimit::Refuse, 10);
    EXPECT_TRUE(head.ok() && !head.cut);
    EXPECT_EQ(head.bytes.size(), 10u);
    EXPECT_EQ(head.size, 3000u);
    EXPECT_EQ(ReadRegularFile(dir.file("absent"), 10).status, FileRead::Status::Absent);
}

// The old place of the lock was a file named "lock"; a folder there used to let two copies save.
TEST(DataFolderLock, NothingInTheFolderLetsASecondCopySave) {
    TempDir dir;
    fs::create_directories(dir.path / "lock" / "inside");
    LogRecorder log;
    Preferences first = Preferences::OpenInFolder(dir.path.string());
    Preferences second = Preferences::OpenInFolder(dir.path.string());
    EXPECT_TRUE(first.saving());
    EXPECT_FALSE(second.saving());
    EXPECT_EQ(second.problem(), Preferences::Problem::AnotherCopy);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    first.SetInt("Shape-huruf0-Stars", 3);
    ASSERT_TRUE(first.Save());
    second.SetInt("Shape-huruf0-Stars", 1);
    second.Flush();
    EXPECT_EQ(Preferences(dir.file()).GetInt("Shape-huruf0-Stars"), 3);
}

TEST(DataFolderLock, AFolderThatCannotBeOpenedMeansPlayingWithoutSaving) {
    TempDir dir;
    LogRecorder log;
    Preferences p = Preferences::OpenInFolder((dir.path / "missing").string());
    EXPECT_FALSE(p.saving());
    EXPECT_EQ(p.problem(), Preferences::Problem::NoLock);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    p.SetInt("k", 1);
    p.Flush();
    EXPECT_FALSE(fs::exists(dir.path / "missing"));
}

// A copy whose folder is deleted (or moved away) while it runs stops saving and never makes the
// folder again, so a copy started afterwards keeps what it saves there.
TEST(DataFolderLock, ACopyWhoseFolderWentAwayStopsSavingAndLeavesTheNextCopyAlone) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved away" : "deleted");
        TempDir dir;
        const fs::path data = dir.path / "data";
        fs::create_directories(data);
        LogRecorder log;
        Preferences first = Preferences::OpenInFolder(data.string());
        first.SetInt("Shape-huruf0-Stars", 2);
        ASSERT_TRUE(first.Save());
        if (moved) fs::rename(data, dir.path / "elsewhere");
        else fs::remove_all(data);

        first.SetInt("Shape-huruf0-Stars", 3);
        EXPECT_FALSE(first.Save());
        EXPECT_EQ(first.problem(), Preferences::Problem::FolderGone);
        EXPECT_FALSE(fs::exists(data)) << "not made again";
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);

        fs::create_directories(data);
        Preferences second = Preferences::OpenInFolder(data.string());
        ASSERT_TRUE(second.saving());
        second.SetInt("Shape-huruf1-Stars", 3);
        ASSERT_TRUE(second.Save());
        first.SetInt("Shape-huruf0-Stars", 1);
        first.SaveIfDirty(100);
        first.Flush();
        Preferences back((data / "prefs").string());
        EXPECT_EQ(back.GetInt("Shape-huruf1-Stars"), 3);
        EXPECT_FALSE(back.HasKey("Shape-huruf0-Stars"));
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "one warning, however often it tries";
    }
}

TEST(Tidy, TheCleanUpRemovesEveryTemporaryOfTheFileAndNothingElse) {
    TempDir dir;
    const std::vector<std::string> stale = {"prefs.tmp", "prefs.tmp.12", "prefs.damaged.tmp.34", "prefs.damaged.2.tmp.5"};
    const std::vector<std::string> kept = {"other.tmp.1", "prefs.damaged", "prefsX.tmp.1", "prefs"};
    for (auto& name : stale) WriteFile(dir.file(name), "half");
    for (auto& name : kept) WriteFile(dir.file(name), "keep");
    EXPECT_EQ(RemoveStaleTemporaries(dir.file()), 4);
    std::vector<std::string> left = kept;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names(dir.path), left);
}

TEST(Tidy, ASaveKeepsTheFilesPermissions) {
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        TempDir dir;
        {
            Preferences p(dir.file());
            p.SetInt("k", 1);
            ASSERT_TRUE(p.Save());
        }
        fs::permissions(dir.file(), mode);
        Preferences p(dir.file());
        p.SetInt("k", 2);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(fs::status(dir.file()).permissions() & fs::perms::mask, mode);
    }
}

// A symlinked file is written through to its target, so the link stays and the target is current;
// a link to something that is no plain file is itself set aside and replaced.
TEST(Tidy, ASymlinkedFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_directories(dir.path / "data");
    fs::create_directories(dir.path / "real");
    struct Case {
        const char* name;
        fs::path link;
    } cases[] = {{"relative", "../real/prefs.txt"}, {"absolute", dir.path / "real" / "prefs.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir.path / "data" / "prefs").string();
        fs::remove(path);
        fs::remove(dir.path / "real" / "prefs.txt");
        fs::create_symlink(c.link, path);
        for (int value : {1, 2}) {  // made through the dangling link, then replaced through it
            Preferences p(path);
            p.SetInt("k", value);
            ASSERT_TRUE(p.Save());
            EXPECT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(Preferences((dir.path / "real" / "prefs.txt").string()).GetInt("k"), value);
        }
        EXPECT_EQ(Temporaries(dir.path / "data") + Temporaries(dir.path / "real"), 0);
    }
}

TEST(Settings, ExtraByteOrderMarksAndUnknownKeysOfTheUsersFileAreWarnedAbout) {
    Engine e;
    const std::string mark = "\xEF\xBB\xBF";
    Settings s;
    s.LoadText("ads.mode = off\nprivacy.url =\n", "shipped");
    struct Case {
        const char* name;
        std::string text;
        int warnings;
    } cases[] = {
        {"one mark", mark + "ads.mode = demo\n", 0},
        {"two marks", mark + mark + "ads.mode = demo\n", 1},
        {"a typo", "ads.mode = demo\nads.mdoe = off\n", 1},
        {"a mark inside a key", "ads.mode = demo\n" + mark + "privacy.url = u\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        Settings user = s;
        user.LoadText(c.text, "user", Settings::Keys::OnlyKnown);
        EXPECT_EQ(user.Get("ads.mode"), "demo");
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warnings) << testing::PrintToString(log.Texts());
    }
}
