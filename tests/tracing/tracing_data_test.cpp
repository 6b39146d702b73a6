// Saved tracing progress and the catalogue: key formats, defaults, colour text in any locale, flushing.
#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <sstream>
#include <unistd.h>

#include "tracing/data_manager.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Boots a scene made from the root template alone, then empties PlayerPrefs so that a test starts
// with nothing stored. Most tests write through DataManager and read the raw PlayerPrefs key, or
// the other way round, so the key and text formats are pinned as literals and a change to them
// shows up. Keys take their prefix from jenisMenulis on the shared Root, so the same shape number
// means another key after Set. The later tests leave the keys and check which ShapesManager counts
// as the instance and how long the chosen shape lasts.
struct Data : support::EngineFixture, ::testing::Test {
    Data() {
        Register("WithRoot", [] { Instantiate(RootTemplate()); });
        engine.Boot("WithRoot");
        platform.Frames(1);
        PlayerPrefs::DeleteAll();
    }
    // Needs the Root that the constructor's Boot creates, as the instance is dereferenced
    // unchecked.
    void Set(const std::string& jenis) { Root::instance()->jenisMenulis = jenis; }
};

TEST_F(Data, KeysOfBothSets) {
    struct Case {
        const char* jenis;
        std::string stars, locked, path;
    } cases[] = {
        {"huruf", "Shape-huruf4-Stars", "Shape-huruf4-isLocked", "Shape-huruf4-Path-1-2"},
        {"angka", "Shape-angka4-Stars", "Shape-angka4-isLocked", "Shape-angka4-Path-1-2"},
    };
    for (const Case& c : cases) {
        Set(c.jenis);
        EXPECT_EQ(DataManager::GetStarsStrKey(4), c.stars);
        EXPECT_EQ(DataManager::GetLockedStrKey(4), c.locked);
        EXPECT_EQ(DataManager::GetPathStrKey(4, 1, 2), c.path);
    }
    Set("huruf");
    // Two-digit numbers show that nothing is padded or cut, and 10 before 11 shows the order of
    // the two path numbers.
    EXPECT_EQ(DataManager::GetPathStrKey(12, 10, 11), "Shape-huruf12-Path-10-11");
    EXPECT_EQ(DataManager::GetStarsStrKey(0), "Shape-huruf0-Stars");
}

// Writing from memory opens at three stars and stays open once played, also when a slower trace
// later brings the letter's own stars down.
TEST_F(Data, TheMemoryLevelStaysOpenOncePlayed) {
    Set("huruf");
    EXPECT_FALSE(DataManager::IsMemoryLevelOpen(0));
    DataManager::SaveShapeStars(0, StarsNumber::THREE);
    EXPECT_TRUE(DataManager::IsMemoryLevelOpen(0));
    // One star from memory is enough to keep the level open: the next line takes the shape's own
    // stars from three to two, below what opened it.
    DataManager::SaveMemoryStars(0, StarsNumber::ONE);
    DataManager::SaveShapeStars(0, StarsNumber::TWO);
    EXPECT_TRUE(DataManager::IsMemoryLevelOpen(0));
    EXPECT_FALSE(DataManager::IsMemoryLevelOpen(1));
}

TEST_F(Data, NothingStoredReadsLockedWithoutStarsAndWhite) {
    EXPECT_TRUE(DataManager::IsShapeLocked(0));
    EXPECT_EQ(DataManager::GetShapeStars(0), StarsNumber::ZERO);
    EXPECT_EQ(DataManager::GetShapePathColor(0, 1, 2), Color::white());
    // A missing key is the normal state of a new player, so it falls back silently, unlike a
    // colour text that cannot be parsed.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST_F(Data, EachSetKeepsItsOwnProgress) {
    Set("angka");
    DataManager::SaveShapeStars(3, StarsNumber::THREE);
    DataManager::SaveShapeLockedStatus(3, false);
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-angka3-Stars"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-angka3-isLocked"), 0);
    EXPECT_EQ(DataManager::GetStarsStrKey(7), "Shape-angka7-Stars");
    // Shape 3 now has stars and an open lock in the other set; here the same number must still
    // give the defaults.
    Set("huruf");
    EXPECT_FALSE(PlayerPrefs::HasKey("Shape-huruf3-Stars"));
    EXPECT_EQ(DataManager::GetShapeStars(3), StarsNumber::ZERO);
    EXPECT_TRUE(DataManager::IsShapeLocked(3));
}

TEST_F(Data, StoredNumbersOutsideTheRangeRead) {
    struct Case {
        int stored;
        StarsNumber stars;
        bool locked;
    } cases[] = {{5, StarsNumber::ZERO, false}, {-1, StarsNumber::ZERO, false}, {2, StarsNumber::TWO, false},
                 {1, StarsNumber::ONE, true}, {0, StarsNumber::ZERO, false}, {3, StarsNumber::THREE, false}};
    // One number goes under both keys, so each row checks two rules. Stars outside 0 to 3 read as
    // ZERO, and just the number 1 means locked: a stored 5 gives ZERO and unlocked.
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Shape-huruf0-Stars", c.stored);
        PlayerPrefs::SetInt("Shape-huruf0-isLocked", c.stored);
        EXPECT_EQ(DataManager::GetShapeStars(0), c.stars) << c.stored;
        EXPECT_EQ(DataManager::IsShapeLocked(0), c.locked) << c.stored;
    }
    // A value that is no star count is saved as -1, which the table above shows reading back as
    // ZERO.
    DataManager::SaveShapeStars(1, static_cast<StarsNumber>(9));
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf1-Stars"), -1);
}

TEST_F(Data, ColoursRoundTripAndBadTextsReadWhiteWithOneWarning) {
    DataManager::SaveShapePathColor(0, 1, 2, {0.2f, 0.4f, 1, 1});
    EXPECT_EQ(PlayerPrefs::GetString("Shape-huruf0-Path-1-2"), "0.2,0.4,1,1");
    EXPECT_EQ(DataManager::GetShapePathColor(0, 1, 2), (Color{0.2f, 0.4f, 1, 1}));

    // The texts include too few numbers, a trailing letter, a plain word and a nan, which number
    // parsers commonly accept. The log is cleared in each round, so the count of one belongs to a
    // single read.
    for (const char* bad : {"", "0.2,0.4", "0.2,0.4,1,1x", "blue", "1,1,1,nan"}) {
        log.Clear();
        PlayerPrefs::SetString("Shape-huruf0-Path-2-3", bad);
        EXPECT_EQ(DataManager::GetShapePathColor(0, 2, 3), Color::white()) << bad;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << bad;
    }
    PlayerPrefs::SetInt("Shape-huruf0-Path-2-3", 7);  // written by something else entirely
    EXPECT_EQ(DataManager::GetShapePathColor(0, 2, 3), Color::white());
}

// A decimal comma, as in German or Indonesian, without needing the system's locales.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // The point becomes the digit separator, so a reader that followed the locale would misread
    // "0.5" as well as a writer producing "0,5".
    char do_thousands_sep() const override { return '.'; }
    // The string holds one byte of value 3, meaning groups of three digits: 1234567 prints as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(Data, ColourTextUsesAPointUnderACommaLocale) {
    // The locale owns the facet and deletes it, so the bare new is not a leak. A stream copies the
    // global locale when it is constructed, which is why the probe is made after this line.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::ostringstream probe;
    probe << 0.5;
    EXPECT_EQ(probe.str(), "0,5") << "the comma locale is in force";

    DataManager::SaveShapePathColor(2, 1, 2, {1, 0.5f, 0, 1});
    DataManager::SaveShapePathColor(2, 2, 3, {0.25f, 0.75f, 0.125f, 0.5f});
    std::string first = PlayerPrefs::GetString("Shape-huruf2-Path-1-2");
    Color second = DataManager::GetShapePathColor(2, 2, 3);
    // Text written by hand tests the reader by itself; a save followed by a load would also pass
    // if both used commas.
    PlayerPrefs::SetString("Shape-huruf2-Path-3-4", "0.5,0.25,1,1");
    Color written = DataManager::GetShapePathColor(2, 3, 4);
    // The global locale belongs to the whole process, so it is put back before the checks and
    // before other tests run. The results were copied out while the comma was in force.
    std::locale::global(previous);

    EXPECT_EQ(first, "1,0.5,0,1");
    EXPECT_EQ(second, (Color{0.25f, 0.75f, 0.125f, 0.5f}));
    EXPECT_EQ(written, (Color{0.5f, 0.25f, 1, 1}));
}

TEST_F(Data, EverySaveReachesTheFileAtOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("abjad-tracing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "prefs").string();
    engine.SetPreferences(Preferences(file));

    DataManager::SaveShapeStars(0, StarsNumber::THREE);
    DataManager::SaveShapeLockedStatus(1, false);
    DataManager::SaveShapePathColor(0, 1, 2, {1, 0, 0, 1});
    // Read back without running a frame, as after the process was killed here.
    Preferences onDisk(file);
    EXPECT_EQ(onDisk.GetInt("Shape-huruf0-Stars"), 3);
    // The default of 1 differs from the expected 0, so a key that was not written would fail here.
    EXPECT_EQ(onDisk.GetInt("Shape-huruf1-isLocked", 1), 0);
    EXPECT_EQ(onDisk.GetString("Shape-huruf0-Path-1-2"), "1,0,0,1");

    // A key from outside tracing, there to show how far ResetGame reaches.
    PlayerPrefs::SetInt("BestScoreBalonHuruf", 80);
    DataManager::ResetGame();
    Preferences cleared(file);
    EXPECT_TRUE(cleared.values().empty()) << "every saved value goes, not only the tracing ones";
    std::filesystem::remove_all(dir);
}

TEST_F(Data, TwoCataloguesInOneScene) {
    auto& first = GameObject::Create("CatalogueA").AddComponent<ShapesManager>();
    first.lastSelectedGroup = 4;
    auto& second = GameObject::Create("CatalogueB").AddComponent<ShapesManager>();
    EXPECT_EQ(ShapesManager::instance(), &first);
    // For now the two disagree: the instance stays with the first catalogue while Root names the
    // second. The frame below settles it.
    EXPECT_EQ(Root::instance()->shapeManager.get(), &second.gameObject()) << "the last created is named";
    platform.Frames(1);
    EXPECT_EQ(FindObjectsOfType<ShapesManager>().size(), 1u);
    EXPECT_EQ(ShapesManager::instance(), &first);
    EXPECT_EQ(Root::instance()->shapeManager.get(), &first.gameObject())
        << "the copy that removed itself hands the name back, so the menus can still drop the live one";
}

TEST_F(Data, TheChosenLetterOutlivesItsCatalogue) {
    auto& first = GameObject::Create("CatalogueA").AddComponent<ShapesManager>();
    first.shapes.resize(3);
    // The selection is reached through a static function and is not part of a catalogue, which
    // lets it outlast the one destroyed below.
    ShapesManager::Shape::selectedShapeID() = 2;
    EXPECT_EQ(first.GetCurrentShape(), &first.shapes[2]);
    Destroy(first.gameObject());
    // Destroy does not remove the object on the spot; the frame completes it, so that the next
    // catalogue can become the instance.
    platform.Frames(1);
    auto& next = GameObject::Create("CatalogueB").AddComponent<ShapesManager>();
    EXPECT_EQ(ShapesManager::instance(), &next);
    EXPECT_EQ(next.lastSelectedGroup, 0);
    EXPECT_EQ(ShapesManager::Shape::selectedShapeID(), 2);
    // The new catalogue has an empty list while the selection is still 2.
    EXPECT_EQ(next.GetCurrentShape(), nullptr) << "outside the list: a warning, not a crash";
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);

    ShapesManager::Shape record;
    EXPECT_TRUE(record.showContents && record.isLocked);
    EXPECT_EQ(record.starsTimePeriod, 15);
    EXPECT_EQ(record.starsNumber, StarsNumber::ZERO);
}

// A plain TEST without the fixture, because the engines are made here. The inner block ends the
// first one before the second starts, so the 5 must go with its engine.
TEST(SelectedShape, EachEngineStartsAtZero) {
    {
        Engine first;
        ShapesManager::Shape::selectedShapeID() = 5;
    }
    Engine second;
    EXPECT_EQ(ShapesManager::Shape::selectedShapeID(), 0);
}

}  // namespace
