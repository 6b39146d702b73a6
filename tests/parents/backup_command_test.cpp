// The backup from the command line, on the app itself: --export and --import, their exit codes and
// the store left as it was when a file is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/player_prefs.h"
#include "support/odd_files.h"
#include "support/temp_dir.h"

namespace {

// Runs the built app through the shell and then looks at its exit code, its error text and the
// store it leaves on disk. A test fills a store with engine::Preferences, saves it, and calls
// Run(), which works on the folder that `data` names at that moment and replaces `errors` each
// time.
struct BackupCommand : ::testing::Test {
    support::TempDir dir{"backup_command_"};
    // Uses dir, so it has to be declared after it.
    std::string data = dir.file("data");
    std::string errors;

    // Runs the app with these arguments; its exit code, and its standard error in `errors`.
    int Run(const std::string& args) {
        const std::string err = dir.file("stderr");
        // The quotes keep paths with spaces in one piece; paths inside args need quotes of their
        // own.
        const std::string command = "'" + std::string(ABJAD_BINARY) + "' --data-dir '" + data + "' " + args + " 2>'" + err + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        // std::system returns a wait status, not the exit code. The -1 marks a run that did not
        // exit normally and cannot be mistaken for the expected 0 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reads in binary mode for a byte by byte comparison; a file that cannot be opened gives an
    // empty string.
    std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST_F(BackupCommand, ExportThenImportIntoAnotherFolderGivesTheSameStore) {
    std::filesystem::create_directories(data);
    {
        engine::Preferences p(data + "/prefs");
        p.SetInt("GDPR", 123);
        p.SetInt("Shape-huruf0-Stars", 3);
        p.SetInt("Child3.BestScoreBalonHuruf", 7);
        p.SetInt("Profile2-Animal", 4);
        // The app is another process and sees only what has reached the disk.
        ASSERT_TRUE(p.Save());
    }
    const std::string backup = dir.file("backup.txt");
    ASSERT_EQ(Run("--export '" + backup + "'"), 0) << errors;
    EXPECT_EQ(Bytes(backup).rfind("abjad-backup 1\n", 0), 0u);

    const std::string first = data;
    // Points the next Run() at an empty folder, so whatever is found there afterwards came from
    // the backup.
    data = dir.file("other");
    std::filesystem::create_directories(data);
    ASSERT_EQ(Run("--import '" + backup + "'"), 0) << errors;
    EXPECT_EQ(engine::Preferences(data + "/prefs").values(), engine::Preferences(first + "/prefs").values());
}

TEST_F(BackupCommand, ARefusedFileExitsTwoWithOneLineAndTheStoreUnchanged) {
    std::filesystem::create_directories(data);
    {
        engine::Preferences p(data + "/prefs");
        p.SetInt("Shape-huruf0-Stars", 2);
        ASSERT_TRUE(p.Save());
    }
    // Holds the bytes and not the values, so even a rewrite of the same values in another form
    // would be noticed.
    const std::string before = Bytes(data + "/prefs");
    const std::string good = "abjad-backup 1\nShape-huruf0-Stars=3\nend=1\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // The last six characters are "end=1" and its line break. What remains has whole lines only,
    // and just the missing count tells that it was cut.
    const Case texts[] = {{"cut off", good.substr(0, good.size() - 6)},
                          {"a number out of range", "abjad-backup 1\nShape-huruf0-Stars=30\nend=1\n"},
                          {"an unknown key", "abjad-backup 1\nWho=1\nend=1\n"},
                          {"another version", "abjad-backup 7\nend=0\n"},
                          {"empty", ""}};
    const std::string file = dir.file("in.txt");
    for (const Case& c : texts) {
        std::filesystem::remove_all(file);
        Write(file, c.text);
        EXPECT_EQ(Run("--import '" + file + "'"), 2) << c.what;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
        EXPECT_EQ(Bytes(data + "/prefs"), before) << c.what;
    }
    for (support::OddFile kind : support::kOddFiles) {
        // Clears the path of what the round before left, at first the last of the text files.
        std::filesystem::remove_all(file);
        support::MakeOddFile(file, kind);
        EXPECT_EQ(Run("--import '" + file + "'"), 2) << support::Name(kind);
        EXPECT_EQ(Bytes(data + "/prefs"), before) << support::Name(kind);
    }
    EXPECT_EQ(Run("--import '" + dir.file("missing") + "'"), 2);
}

}  // namespace
