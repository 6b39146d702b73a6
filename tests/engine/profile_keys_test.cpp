// Tests of the profile layer: an old file is the first child's, and each child writes only its own keys.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/core/profile_keys.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

// Today's keys of a played device, as a file from before profiles holds them.
const std::map<std::string, Preferences::Value> kOldFile = {
    {"GDPR", 123},
    {"Game Initialized", 123},
    {"BestScoreBalonHuruf", 14},
    {"Shape-huruf0-Stars", 3},
    {"Shape-huruf1-isLocked", 0},
    {"Shape-huruf0-Path-1-2", std::string("0.2,0.4,0.9,1")},
    {"Shape-angka3-Stars", 2},
};

// Puts the values on disk through a store of its own, which is gone before the test opens the same
// path, so the test reads the file and not memory. It returns void because ASSERT_TRUE needs that;
// a failed save ends this helper but not the calling test.
void Write(const std::string& path, const std::map<std::string, Preferences::Value>& values) {
    Preferences p(path);
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) p.SetInt(key, *i);
        else if (auto* s = std::get_if<std::string>(&value)) p.SetString(key, *s);
    }
    ASSERT_TRUE(p.Save());
}

TEST(ProfileKeys, AnOldFileReadsAsTheFirstChildValueForValue) {
    support::TempDir dir("profiles_");
    Write(dir.file(), kOldFile);
    Engine e;
    e.SetPreferences(Preferences(dir.file()));
    // kOldFile holds no active-child entry, so this also pins the default: with none stored, child
    // 0 is active.
    ASSERT_EQ(profiles::Active(e.prefs()), 0);
    for (const auto& [key, value] : kOldFile) {
        ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The fallback of -1 is a value no entry has, so a stored 0, as in Shape-huruf1-isLocked,
        // can't be confused with a missing key.
        if (auto* i = std::get_if<int>(&value)) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), *i) << key;
        else EXPECT_EQ(PlayerPrefs::GetString(key), std::get<std::string>(value)) << key;
    }
    // Read as it stood: no key renamed or added.
    EXPECT_EQ(e.prefs().values(), kOldFile);
}

TEST(ProfileKeys, EachChildWritesAndResetsOnlyItsOwnKeys) {
    support::TempDir dir("profiles_");
    Write(dir.file(), kOldFile);
    Engine e;
    e.SetPreferences(Preferences(dir.file()));

    // Children count from 0 here but from 1 in stored names, so index 1 writes under "Child2.".
    // The switch goes straight to the store, while PlayerPrefs calls take their child from it.
    e.prefs().SetInt(profiles::kActiveKey, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Shape-huruf0-Stars")) << "child 2 starts with nothing";
    PlayerPrefs::SaveBatch({{"Shape-huruf0-Stars", 1}, {"BestScoreBalonHuruf", 40}});
    PlayerPrefs::SetString("Shape-huruf0-Path-1-2", "1,0,0,1");
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf0-Stars"), 1);
    // The consent is shared: every child sees it.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR"), 123);
    // Read past PlayerPrefs, to see the full name in the store.
    EXPECT_EQ(e.prefs().GetInt("Child2.Shape-huruf0-Stars"), 1);

    // The tracing screen's reset in child 2 leaves child 1, the consent and the active child alone.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("BestScoreBalonHuruf"));
    EXPECT_EQ(profiles::Active(e.prefs()), 1);

    // Back to the first child: its bare keys must still hold 3 stars and a best score of 14, not
    // child 2's 1 and 40.
    e.prefs().SetInt(profiles::kActiveKey, 0);
    for (const auto& [key, value] : kOldFile) EXPECT_EQ(e.prefs().values().at(key), value) << key;
    PlayerPrefs::SetInt("Shape-huruf5-Stars", 2);
    e.prefs().SetInt(profiles::kActiveKey, 3);
    // The first child's bare key must not serve as a fallback for a child who lacks that key.
    EXPECT_FALSE(PlayerPrefs::HasKey("Shape-huruf5-Stars"));
}

TEST(ProfileKeys, StoredNamesAndOwnersMatch) {
    struct Case {
        std::string key;
        int child;
        std::string stored;
    };
    // "Profiles" gets a prefix although "Profile2-Animal" is shared, so starting with "Profile" is
    // not enough to be shared. Index 7 is no child and gets the bare name.
    const Case cases[] = {
        {"Shape-huruf0-Stars", 0, "Shape-huruf0-Stars"},  {"Shape-huruf0-Stars", 1, "Child2.Shape-huruf0-Stars"},
        {"BestScoreMenjodohkan", 3, "Child4.BestScoreMenjodohkan"}, {"GDPR", 2, "GDPR"},
        {"ActiveProfile", 3, "ActiveProfile"},            {"Profile2-Animal", 1, "Profile2-Animal"},
        {"Profiles", 1, "Child2.Profiles"},               {"Shape-huruf0-Stars", 7, "Shape-huruf0-Stars"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profiles::StoredKey(c.key, c.child), c.stored) << c.key << " " << c.child;
        auto owner = profiles::Owner(c.stored);
        if (profiles::IsShared(c.key)) {
            EXPECT_FALSE(owner) << c.key;
        } else {
            // Stops here when empty, since the next line dereferences it.
            ASSERT_TRUE(owner) << c.key;
            EXPECT_EQ(owner->second, c.key);
        }
    }
    Preferences p;
    // Valid indices are 0 to 3, so -1 and 4 sit just outside each end.
    for (int bad : {-1, 4, 99}) {
        p.SetInt(profiles::kActiveKey, bad);
        EXPECT_EQ(profiles::Active(p), 0) << bad;
    }
}

}  // namespace
