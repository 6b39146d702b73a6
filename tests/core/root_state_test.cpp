// Tests of Root's single instance, play state and first-run keys.
#include <gtest/gtest.h>

#include "root_fixture.h"

using namespace engine;

namespace {
// Does not boot Root itself, because some tests must put saved preferences in place first.
struct RootState : RootFixture, ::testing::Test {};
}  // namespace

TEST_F(RootState, FirstFrameOfAFirstRunWritesTheFirstRunKeys) {
    Boot();
    EXPECT_FALSE(PlayerPrefs::HasKey("Game Initialized"));  // only on the first frame
    platform.Frames(1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBalonHuruf", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBayanganHuruf", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreMenjodohkan", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Game Initialized", -1), 123);
    // The three scores and the mark are all that a first run writes.
    EXPECT_EQ(engine.prefs().values().size(), 4u);
}

// The mark is present but two scores are missing, so filling in must go key by key and not depend
// on the mark alone.
TEST_F(RootState, ASecondRunKeepsTheBestScores) {
    Preferences earlier;
    earlier.SetInt("Game Initialized", 123);
    earlier.SetInt("BestScoreBalonHuruf", 84);
    engine.SetPreferences(earlier);
    Boot();
    platform.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBalonHuruf"), 84);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreMenjodohkan", -1), 0) << "a missing key is filled in";
}

// The reverse case: all scores without the mark. Existing scores must survive, and the mark is
// written again.
TEST_F(RootState, AFileThatLostItsFirstRunMarkKeepsItsBestScores) {
    // What a cut or damaged file leaves: "Game Initialized" sorts last, so it goes first.
    Preferences earlier;
    earlier.SetInt("BestScoreBalonHuruf", 84);
    earlier.SetInt("BestScoreBayanganHuruf", 7);
    earlier.SetInt("BestScoreMenjodohkan", 19);
    engine.SetPreferences(earlier);
    Boot();
    platform.Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBalonHuruf"), 84);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBayanganHuruf"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreMenjodohkan"), 19);
    EXPECT_EQ(PlayerPrefs::GetInt("Game Initialized"), 123);
}

TEST_F(RootState, StartsWithTheInitialPlayStateAndSurvivesSceneLoads) {
    Root& root = Boot();
    EXPECT_EQ(root.noBahasa, 1);
    EXPECT_TRUE(root.soundOn);
    EXPECT_EQ(root.tingkat, 1);
    EXPECT_EQ(root.kesalahan + root.kebenaran + root.terpasang, 0);
    EXPECT_FALSE(root.noAcakGambar);
    EXPECT_EQ(root.jenisMenulis, "huruf");
    EXPECT_TRUE(root.suaraSoal);
    EXPECT_FALSE(root.shapeManager);
    EXPECT_EQ(root.gameObject().name, "Root");
    // The music channel plus one channel per effect, name and praise sound.
    EXPECT_EQ(root.gameObject().GetComponents<AudioSource>().size(), 23u);

    // This scene is registered empty, so the same address afterwards means Root outlived the scene
    // that created it.
    SceneManager::LoadScene("Menu");
    platform.Frames(1);
    EXPECT_EQ(Root::instance(), &root);
}

// "Again" brings its own Root. The two frames leave time for the copy to go, after which the first
// object must still hold its level and be the only one.
TEST_F(RootState, ASceneWithItsOwnCopyKeepsTheLiveObjectAndOneMusicChannel) {
    Root& root = Boot();
    platform.Frames(1);
    root.tingkat = 4;
    root.ChangeMusic(0);
    SceneManager::LoadScene("Again");
    platform.Frames(2);
    EXPECT_EQ(Root::instance(), &root);
    EXPECT_EQ(root.tingkat, 4);
    EXPECT_EQ(FindObjectsOfType<Root>().size(), 1u);
    // Only looping channels count, because a sound effect also uses a clip named "menu".
    int musicPlaying = 0;
    for (auto* s : FindObjectsOfType<AudioSource>())
        if (s->isPlaying() && s->clip && (s->clip->name == "menu" || s->clip->name == "game") && s->loop) ++musicPlaying;
    EXPECT_EQ(musicPlaying, 1);
    // The copy neither wrote keys again nor asked for another full-screen ad.
    EXPECT_EQ(log.Count("AD LOADED XXX"), 1);
}

// Every value is first moved off its default, so each check can tell a reset from a value that was
// never changed. Language, sound switch and question order have to stay.
TEST_F(RootState, NormalizeVarResetsOnlyThePerGameValues) {
    Root& root = Boot();
    root.RandomGenerator(2);
    auto order = *root.noAcakGambar;
    root.noBahasa = 2;
    root.soundOn = false;
    root.tingkat = 7;
    root.kesalahan = 3;
    root.kebenaran = 5;
    root.terpasang = 1;
    root.jenisMenulis = "angka";
    root.suaraSoal = false;
    root.InterAdsCounterIncrease();
    root.NormalizeVar();
    EXPECT_EQ(root.tingkat, 1);
    EXPECT_EQ(root.kesalahan, 0);
    EXPECT_EQ(root.kebenaran, 0);
    EXPECT_EQ(root.terpasang, 0);
    EXPECT_EQ(root.jenisMenulis, "huruf");
    EXPECT_TRUE(root.suaraSoal);
    EXPECT_EQ(root.noBahasa, 2);
    EXPECT_FALSE(root.soundOn);
    EXPECT_EQ(*root.noAcakGambar, order);
    // The ad counter survives the reset, which lets it add up over several games until an ad is
    // due.
    EXPECT_EQ(RootInspector::counterInter(root), 1);
}
