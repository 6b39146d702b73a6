// Tests of the preference store: keys, saving, damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/core/data_folder_lock.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
struct TempDir : support::TempDir {
    TempDir() : support::TempDir("abjad-prefs-") {}
};

// Binary mode keeps line ends as given. The stream is a temporary, so the file is closed and
// complete when the function returns.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Preferences, RoundTripsAllKindsWithAwkwardKeysAndValues) {
    TempDir dir;
    // Tabs, line breaks and backslashes also have a meaning in the file itself, so they must be
    // escaped on saving and restored on loading.
    const std::string keys[] = {"plain", "with space", "a=b", "line\nbreak", "tab\tkey", "back\\slash",
                                "Kupu-kupu ü 字", ""};
    {
        Preferences p(dir.file());
        int i = 0;
        for (auto& k : keys) {
            // A key holds one value of one kind, so the prefixes keep the three calls from
            // replacing each other's values. The integers run from -7 to 0 over the eight keys.
            p.SetInt("i:" + k, -7 + i);
            p.SetFloat("f:" + k, 0.1f * i);
            p.SetString("s:" + k, k + "\r\n=\t\\ value");
            ++i;
        }
        ASSERT_TRUE(p.Save());
    }
    // The recorder must exist before the store is built, since loading happens in the constructor
    // and is what might log.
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
    // A store built without a path lives in memory only.
    Preferences p;
    p.SetString("name", "x");
    EXPECT_EQ(p.GetInt("missing", 5), 5);
    // A value of another kind is not converted: the string under "name" gives the caller's default
    // for both numbers.
    EXPECT_EQ(p.GetInt("name", 3), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("missing", "d"), "d");
    p.DeleteKey("name");
    EXPECT_FALSE(p.HasKey("name"));
    p.SetInt("a", 1);
    p.DeleteAll();
    EXPECT_TRUE(p.values().empty());
}

// Each case goes through a full cycle: write the text, load it, count what was kept and the
// warnings, save, then load again. Kept is the number of entries that must survive, and damaged
// says whether a warning and a copy set aside are expected.
TEST(Preferences, DamagedFilesKeepWhatIsReadableWarnOnceAndAreKeptAside) {
    TempDir dir;
    std::map<std::string, Preferences::Value> good{{"BestScore", 84}, {"Volume", 0.5f}, {"Name", std::string("Ani")}};
    const std::string whole = Preferences::Serialize(good);

    std::string badLines = whole;
    // The lines go in right after the header: plain garbage, a line shaped like an entry but with
    // a wrong checksum, and blank lines. The three real entries after them must still be read.
    badLines.insert(badLines.find('\n') + 1, "garbage line\ni\tno\tchecksum\tffffffff\n\n\n");
    std::string crlf;
    for (char c : whole) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The last entry and the end line gone: every line left is whole.
    std::string cutAtLineEnd = whole.substr(0, whole.rfind('\n', whole.rfind('\n', whole.size() - 2) - 1) + 1);

    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string noise(4096, '\0');
    for (auto& c : noise) c = static_cast<char>(rng());

    struct Case {
        const char* name;
        std::string text;
        std::size_t kept;
        bool damaged;
    };
    const Case cases[] = {
        {"truncated mid-line", whole.substr(0, whole.size() - 5), 3, true},
        {"cut exactly at a line end", cutAtLineEnd, 2, true},
        {"a few bad lines", badLines, 3, true},
        {"line ends of another system", crlf, 3, false},
        {"an empty file", "", 0, true},
        {"random bytes", noise, 0, true},
        {"foreign text file", "[section]\nkey=value\n", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, because a copy set aside earlier would still be
        // there and the next one would get another name.
        fs::remove_all(dir.path);
        fs::create_directories(dir.path);
        WriteFile(dir.file(), c.text);
        LogRecorder rec;
        Preferences p(dir.file());
        EXPECT_EQ(p.values().size(), c.kept);
        // One warning for the whole file, however many lines are bad.
        EXPECT_EQ(rec.CountLevel(LogLevel::Warning), c.damaged ? 1 : 0);
        if (c.kept == 3) {
            EXPECT_EQ(p.GetInt("BestScore"), 84);
            EXPECT_EQ(p.GetString("Name"), "Ani");
        }
        // The store stays usable, the next save writes a clean file, and a damaged one is kept as it was.
        p.SetInt("After", 1);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(fs::exists(dir.file("prefs.damaged")), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(ReadFile(dir.file("prefs.damaged")), c.text);
        }
        LogRecorder again;
        Preferences reread(dir.file());
        EXPECT_EQ(reread.GetInt("After"), 1);
        // The entries kept plus "After": a file cut at a line end keeps 2 and so rereads as 3.
        EXPECT_EQ(reread.values().size(), c.kept + 1);
        EXPECT_EQ(again.CountLevel(LogLevel::Warning), 0);
    }
}

// Tries every shorter prefix of a small file and every single flipped bit. Losing entries is
// allowed, but the damage must be reported and no entry may come back changed.
TEST(Preferences, EveryCutAndEveryBitFlipIsSeenAndNothingIsReadWrong) {
    const std::map<std::string, Preferences::Value> good{
        {"BestScoreBalonHuruf", 84}, {"BestScoreMenjodohkan", 12}, {"Game Initialized", 123}, {"Volume", 0.5f}};
    const std::string whole = Preferences::Serialize(good);
    auto readsOnlyTruth = [&](const Preferences::ParseResult& r) {
        // Missing entries pass; an unknown key or a different value fails. Values also differ when
        // their kinds do, so an integer 84 is not equal to a float 84.
        for (auto& [key, value] : r.values) {
            auto it = good.find(key);
            if (it == good.end() || it->second != value) return false;
        }
        return true;
    };
    // Cut 0 is the empty text. The loop stops short of the full length, which is the undamaged
    // file checked at the end.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        auto r = Preferences::Parse(whole.substr(0, cut));
        EXPECT_TRUE(r.damaged()) << "cut at " << cut;
        EXPECT_TRUE(readsOnlyTruth(r)) << "cut at " << cut;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = whole;
            // XOR with a single set bit changes just that bit: bit 0 turns 'i' (0x69) into 'h'
            // (0x68).
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            auto r = Preferences::Parse(flipped);
            EXPECT_TRUE(r.damaged()) << "byte " << at << " bit " << bit;
            EXPECT_TRUE(readsOnlyTruth(r)) << "byte " << at << " bit " << bit;
        }
    }
    // The control: without it, a parser that called everything damaged would pass both loops.
    EXPECT_FALSE(Preferences::Parse(whole).damaged());
}

TEST(Preferences, FloatsThatAreNotFiniteAreDroppedEvenWithAGoodChecksum) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Serialize writes a matching checksum for the bad float too, so only a check of the value
        // itself can reject it. The entry beside it must survive.
        auto r = Preferences::Parse(Preferences::Serialize({{"Volume", bad}, {"BestScore", 3}}));
        EXPECT_EQ(r.values.count("Volume"), 0u);
        EXPECT_TRUE(r.damaged());
        EXPECT_EQ(std::get<int>(r.values.at("BestScore")), 3);
    }
}

TEST(Preferences, FilesOfTheFirstFormatReadWithoutComplaint) {
    std::string v1 = Preferences::Serialize({{"BestScore", 84}});
    // Turns a current file into one of the first format: the header is replaced up to its line
    // break, and the end line is removed. Under the current header a missing end line counts as
    // damage, so the header must decide whether one is expected.
    v1.replace(0, v1.find('\n'), "abjad-prefs 1");
    v1.erase(v1.rfind("end "));
    auto r = Preferences::Parse(v1);
    EXPECT_FALSE(r.damaged());
    EXPECT_EQ(std::get<int>(r.values.at("BestScore")), 84);
}

TEST(Preferences, AFileThatCannotBeReadIsWarnedAboutAndMovedAsideNotOverwritten) {
    TempDir dir;
    // A folder where the file should be, holding something a parent may want back.
    fs::create_directories(dir.path / "prefs");
    // The file inside shows later that the folder was moved whole, not emptied or deleted.
    WriteFile(dir.file("prefs/inside"), "keep me");
    LogRecorder rec;
    Preferences p(dir.file());
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(rec.CountLevel(LogLevel::Warning), 1);
    p.SetInt("BestScore", 5);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadFile(dir.file("prefs.damaged/inside")), "keep me");
    EXPECT_EQ(Preferences(dir.file()).GetInt("BestScore"), 5);
}

TEST(Preferences, AnEarlierDamagedCopyIsNotOverwritten) {
    TempDir dir;
    WriteFile(dir.file("prefs.damaged"), "first");
    // This text has no valid header or entries, so the store treats it as damaged and needs a name
    // for its copy. "prefs.damaged" is taken, so the copy gets the suffix .2.
    WriteFile(dir.file(), "second");
    LogRecorder rec;
    Preferences p(dir.file());
    p.SetInt("k", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadFile(dir.file("prefs.damaged")), "first");
    EXPECT_EQ(ReadFile(dir.file("prefs.damaged.2")), "second");
}

TEST(Preferences, ReadOnlyAccessReadsButNeverWrites) {
    TempDir dir;
    {
        Preferences owner(dir.file());
        owner.SetInt("BestScore", 90);
        ASSERT_TRUE(owner.Save());
    }
    const std::string before = ReadFile(dir.file());
    // The name fits the pattern of leftovers that a store with write access removes when it opens,
    // so this shows that a read-only one leaves them alone.
    WriteFile(dir.file() + ".tmp.77", "the owner's save in progress");
    Preferences second(dir.file(), Preferences::Access::ReadOnly);
    EXPECT_EQ(second.GetInt("BestScore"), 90);
    second.SetInt("BestScore", 10);
    // Save reports success here although nothing is written, so its result does not prove that the
    // file changed.
    EXPECT_TRUE(second.Save());
    second.SaveIfDirty(100);
    EXPECT_EQ(second.GetInt("BestScore"), 10) << "plays on with its values in memory";
    EXPECT_EQ(ReadFile(dir.file()), before);
    EXPECT_TRUE(fs::exists(dir.file() + ".tmp.77")) << "another copy's temporary is not ours to remove";
    EXPECT_EQ(second.writeAttempts(), 0);
}

// The lock lasts as long as its object: a second one on the same folder is busy, and a later one
// succeeds once the first has gone out of scope.
TEST(DataFolderLock, OneCopyAtATimeHoldsAFolder) {
    TempDir dir;
    {
        DataFolderLock first(dir.path.string());
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        DataFolderLock second(dir.path.string());
        EXPECT_TRUE(second.busy());
    }
    DataFolderLock later(dir.path.string());
    EXPECT_EQ(later.state(), DataFolderLock::State::Held);
    // A missing folder is neither created nor reported as busy; it has a state of its own.
    DataFolderLock nowhere((dir.path / "missing" / "deeper").string());
    EXPECT_EQ(nowhere.state(), DataFolderLock::State::Unavailable);
}

TEST(Preferences, ASaveCutOffBeforeTheRenameLeavesTheOldFile) {
    TempDir dir;
    {
        Preferences p(dir.file());
        p.SetInt("BestScoreBalonHuruf", 70);
        ASSERT_TRUE(p.Save());
    }
    const std::string before = ReadFile(dir.file());
    // What crashes leave behind: half-written temporaries next to the real file, from this
    // version (one per process) and an older one.
    WriteFile(dir.file() + ".tmp", before.substr(0, before.size() / 2));
    WriteFile(dir.file() + ".tmp.4242", before.substr(0, before.size() / 3));
    WriteFile(dir.file("other.tmp.1"), "not ours");
    // Opening the store reads the real file and clears its own leftovers. Those are told by the
    // file's name followed by .tmp, so "other.tmp.1" stays.
    Preferences p(dir.file());
    EXPECT_EQ(p.GetInt("BestScoreBalonHuruf"), 70);
    EXPECT_FALSE(fs::exists(dir.file() + ".tmp"));
    EXPECT_FALSE(fs::exists(dir.file() + ".tmp.4242"));
    EXPECT_TRUE(fs::exists(dir.file("other.tmp.1")));
    p.SetInt("BestScoreBalonHuruf", 90);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Preferences(dir.file()).GetInt("BestScoreBalonHuruf"), 90);
}

TEST(Preferences, EngineSavesChangedValuesAtTheEndOfAFrame) {
    TempDir dir;
    Engine e;
    e.SetPreferences(Preferences(dir.file()));
    // Nothing here asks for a save: the end of the frame has to notice the changed value and write
    // it.
    PlayerPrefs::SetInt("GDPR", 1);
    e.Frame(1.0f / 60);
    EXPECT_EQ(Preferences(dir.file()).GetInt("GDPR"), 1);
}

// A failed write doubles the wait from 1 s up to 16 s and then holds it at 30 s, with the value
// kept in memory. The clock is the time passed to SaveIfDirty, so the test needs no real waiting.
TEST(Preferences, AFailingSaveBacksOffWithOneWarningAndSavesOnceItCan) {
    TempDir dir;
    // A plain file where the folder should be: nothing can be written under it.
    WriteFile(dir.file("blocker"), "x");
    const std::string path = (dir.path / "blocker" / "prefs").string();
    Preferences p(path);
    p.SetInt("k", 2);
    LogRecorder rec;
    // Ten minutes of frames at 60 a second.
    for (int frame = 0; frame < 36000; ++frame) p.SaveIfDirty(frame / 60.0);
    // Tries at 0, 1, 3, 7, 15 and 31 s, then every 30 s.
    EXPECT_EQ(p.writeAttempts(), 6 + 18);
    // The value stays marked as unsaved, which is what makes later calls try again.
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(p.GetInt("k"), 2);
    EXPECT_EQ(rec.CountLevel(LogLevel::Warning), 1);
    EXPECT_FALSE(p.Save()) << "an explicit save waits for the back-off too";
    EXPECT_EQ(p.savedCount(), 0u) << "a failed write is not a save";

    // The folder appears (the store itself never makes one).
    fs::remove(dir.file("blocker"));
    fs::create_directories(dir.path / "blocker");
    // The last try was at 31 + 18 x 30 = 571 s, so the next is due at 601 s: 600 is too early and
    // 631 is past it.
    p.SaveIfDirty(600.0);
    EXPECT_TRUE(p.dirty()) << "still waiting";
    p.SaveIfDirty(631.0);
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(p.savedCount(), 1u);
    EXPECT_EQ(Preferences(path).GetInt("k"), 2);
}

TEST(Preferences, FlushTriesOnceMoreWhateverTheBackOff) {
    TempDir dir;
    WriteFile(dir.file("blocker"), "x");
    const std::string path = (dir.path / "blocker" / "prefs").string();
    Preferences p(path);
    p.SetInt("k", 3);
    LogRecorder rec;
    // This try fails and starts the back-off, so an ordinary save would now have to wait. Flush
    // must write regardless.
    p.SaveIfDirty(0);
    fs::remove(dir.file("blocker"));
    fs::create_directories(dir.path / "blocker");
    EXPECT_TRUE(p.Flush());
    EXPECT_EQ(Preferences(path).GetInt("k"), 3);
}

TEST(Preferences, AFailedWriteLeavesNoTemporaryBehind) {
    TempDir dir;
    // The store is opened before the folder takes its file's name, so loading finds nothing wrong
    // and only the save fails.
    Preferences p(dir.file());
    p.SetInt("k", 1);
    // A folder, with something in it, appears where the file goes: the rename cannot replace it.
    fs::create_directories(dir.path / "prefs" / "inside");
    LogRecorder rec;
    EXPECT_FALSE(p.Save());
    std::vector<std::string> names;
    // Lists the whole folder, so a leftover temporary shows under whatever name it was written.
    for (auto& e : fs::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs"});
}

// The web platform copies the file to the browser's storage after each write it counts.
TEST(Preferences, SavedCountCountsEveryWriteOfTheFileOnly) {
    TempDir dir;
    Preferences onDisk(dir.file());
    onDisk.SaveIfDirty(0);
    EXPECT_EQ(onDisk.savedCount(), 0u) << "nothing changed, nothing written";
    onDisk.SetInt("k", 1);
    onDisk.SaveIfDirty(0);
    // An explicit Save writes even when nothing has changed since the last one, which makes the
    // count 2.
    onDisk.Save();
    EXPECT_EQ(onDisk.savedCount(), 2u);

    Preferences inMemory;
    inMemory.SetInt("k", 1);
    // With no file to write, Save still succeeds but is not counted.
    EXPECT_TRUE(inMemory.Save());
    EXPECT_EQ(inMemory.savedCount(), 0u) << "no file, nothing to copy";
}
