// Tests of the backup: a round trip gives the same keys and values; a damaged file is refused whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/player_prefs.h"
#include "parents/backup.h"

using namespace engine;

namespace {

// Two children with progress and settings, the profiles and the consent.
Preferences Played() {
    // Profiles count from 0 but key prefixes from 1: profile 1 owns the "Child2." keys, while the
    // first child's keys have no prefix.
    Preferences p;
    p.SetInt("GDPR", 123);
    p.SetInt("ActiveProfile", 1);
    p.SetInt("Profile1-Animal", 5);
    p.SetString("Profile1-Name", "Sari");
    p.SetInt("Shape-huruf0-Stars", 3);
    p.SetString("Shape-huruf0-Path-1-2", "0.2,0.4,0.9,1");
    p.SetInt("BestScoreBalonHuruf", 12);
    p.SetInt("Setting-Language", 2);
    p.SetInt("Child2.Shape-angka4-Stars", 1);
    p.SetInt("Child2.Shape-huruf2-Memory-Stars", 2);
    p.SetInt("Child2.SukuKataStep", 3);
    p.SetInt("Child2.Played-20270105", 600);
    p.SetInt("Child2.Retries-7", 4);
    p.SetInt("Child2.Setting-DailyMinutes", 20);
    return p;
}

TEST(Backup, ExportThenImportGivesTheSameKeysAndValues) {
    const Preferences source = Played();
    const std::string text = parents::ExportBackup(source);
    EXPECT_EQ(text.rfind("abjad-backup 1\n", 0), 0u);
    const parents::BackupCheck check = parents::ReadBackup(text);
    ASSERT_TRUE(check.ok) << check.error;

    // Into a store that holds other progress: all of it is replaced, nothing else is kept.
    Preferences target;
    target.SetInt("Shape-huruf9-Stars", 2);
    target.SetInt("Child3.BestScoreMenjodohkan", 8);
    target.SetInt("Profile2-Animal", 1);
    parents::ApplyBackup(target, check.entries);
    // Compares the whole maps, so a leftover key fails just as a lost or changed one does.
    EXPECT_EQ(target.values(), source.values());
}

// The target holds a letter of each child that the backup lacks, which shows whose keys are
// cleared and whose stay.
TEST(Backup, OneChildCanBeTakenFromTheBackupAlone) {
    const parents::BackupCheck check = parents::ReadBackup(parents::ExportBackup(Played()));
    ASSERT_TRUE(check.ok) << check.error;
    Preferences target;
    target.SetInt("Shape-huruf9-Stars", 2);
    target.SetInt("Child2.Shape-huruf9-Stars", 1);
    target.SetInt("Profile1-Animal", 3);
    // The 1 counts from 0 and so selects the "Child2." keys. Of the backup's other entries nothing
    // is taken, neither the first child's score nor the profiles.
    parents::ApplyBackupChild(target, check.entries, 1);
    EXPECT_EQ(target.GetInt("Shape-huruf9-Stars"), 2) << "the first child stays";
    EXPECT_FALSE(target.HasKey("Child2.Shape-huruf9-Stars")) << "the second child is the backup's";
    EXPECT_EQ(target.GetInt("Child2.SukuKataStep"), 3);
    EXPECT_EQ(target.GetInt("Child2.Setting-DailyMinutes"), 20);
    EXPECT_EQ(target.GetInt("Profile1-Animal"), 3) << "the profiles are the device's";
    EXPECT_FALSE(target.HasKey("BestScoreBalonHuruf"));
}

// What the store refuses (its limits) leaves it as it was: nothing is deleted to make room first.
// And a backup with nothing of the chosen child does not erase that child.
TEST(Backup, AReplaceTheStoreRefusesOrThatHoldsNothingOfTheChildChangesNothing) {
    Preferences store = Played();
    const auto before = store.values();
    Debug::SetEcho(false);
    // A key of 1109 characters. The batch is made by hand, since ReadBackup already turns down a
    // far shorter key, as shown further down.
    const Preferences::Batch tooLong = {{"BestScore" + std::string(1100, 'x'), Preferences::Value{1}}};
    EXPECT_FALSE(parents::ApplyBackup(store, tooLong));
    EXPECT_EQ(store.values(), before);
    // The batch has entries, but none for child 0. Clearing that child first and then finding
    // nothing to write would lose its progress.
    const Preferences::Batch onlyChild2 = {{"Child2.Shape-huruf1-Stars", Preferences::Value{2}}};
    EXPECT_FALSE(parents::ApplyBackupChild(store, onlyChild2, 0));
    EXPECT_EQ(store.values(), before);
    // The reader takes only keys the store can hold: a game's name after "BestScore", a letter's retries.
    EXPECT_TRUE(parents::ReadBackup("abjad-backup 1\nBestScoreSukuKata=1\nRetries-51=1\nend=2\n").ok);
    EXPECT_FALSE(parents::ReadBackup("abjad-backup 1\nBestScore" + std::string(50, 'x') + "=1\nend=1\n").ok);
    // The line is well formed and the count is right, so the number in the key is what gets it
    // refused; 51 passed above.
    EXPECT_FALSE(parents::ReadBackup("abjad-backup 1\nRetries-60=1\nend=1\n").ok);
    // Nor a child made active that the file does not make.
    EXPECT_FALSE(parents::ReadBackup("abjad-backup 1\nActiveProfile=3\nend=1\n").ok);
    // The same active child is accepted once the file also has that child's animal, the key that
    // makes a profile. The end line counts both entries.
    EXPECT_TRUE(parents::ReadBackup("abjad-backup 1\nActiveProfile=3\nProfile3-Animal=2\nend=2\n").ok);
}

TEST(Backup, ADamagedOrForeignFileIsRefusedWhole) {
    const std::string good = parents::ExportBackup(Played());
    // Changes the first match in a fresh copy of the good text. The text sought must occur in it:
    // otherwise find() gives npos and replace() throws.
    auto replace = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // The first cut leaves only whole lines but no end line, the second breaks the end line
    // itself. The binary row states its length of 19, 15 for the first line and 4 bytes after it,
    // because a zero byte would otherwise end the string early.
    const Case cases[] = {
        {"empty", ""},
        {"cut at a line end", good.substr(0, good.find("Shape-huruf0-Stars"))},
        {"cut inside a line", good.substr(0, good.size() - 3)},
        {"stars out of range", replace("Shape-huruf0-Stars=3", "Shape-huruf0-Stars=9")},
        {"a number edited to words", replace("BestScoreBalonHuruf=12", "BestScoreBalonHuruf=12x")},
        {"a negative score", replace("BestScoreBalonHuruf=12", "BestScoreBalonHuruf=-1")},
        {"an unknown key", replace("GDPR=123\n", "GDPR=123\nPassword=1\n")},
        {"a language not known", replace("Setting-Language=2", "Setting-Language=3")},
        {"a limit not offered", replace("Setting-DailyMinutes=20", "Setting-DailyMinutes=45")},
        {"a fifth child", replace("Child2.Retries-7", "Child5.Retries-7")},
        {"a key twice", replace("GDPR=123\n", "GDPR=123\nGDPR=124\n")},
        {"a newer version", replace("abjad-backup 1", "abjad-backup 2")},
        {"another file", replace("abjad-backup 1", "abjad-prefs 2")},
        {"2 MB", good + std::string(2u << 20, '#')},
        {"binary", std::string("abjad-backup 1\n\x01\x02\x00\xff", 19) + "end=0\n"},
        {"text after the end", good + "GDPR=1\n"},
    };
    for (const Case& c : cases) {
        const parents::BackupCheck check = parents::ReadBackup(c.text);
        EXPECT_FALSE(check.ok) << c.what;
        // A refusal has to give a reason and hand over no entries, so a caller cannot apply the
        // half that was read before the damage.
        EXPECT_FALSE(check.error.empty()) << c.what;
        EXPECT_TRUE(check.entries.empty()) << c.what;
    }
}

// Import replaces the keys a backup can contain, and a key outside that set must survive it.
TEST(Backup, KeysABackupDoesNotKnowAreNeitherWrittenNorRemoved) {
    Preferences p = Played();
    p.SetInt("SomethingNew", 5);
    const std::string text = parents::ExportBackup(p);
    // Left out on export, since a reader that refuses unknown keys would otherwise turn down the
    // app's own file.
    EXPECT_EQ(text.find("SomethingNew"), std::string::npos);
    const parents::BackupCheck check = parents::ReadBackup(text);
    ASSERT_TRUE(check.ok) << check.error;
    parents::ApplyBackup(p, check.entries);
    EXPECT_EQ(p.GetInt("SomethingNew"), 5);
}

}  // namespace
