// The balloon game among the app's real scenes: in from the game selection, a question, and out again.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/asset_provider.h"
#include "games/balloon/balloon_fixture.h"
#include "scenes/all_scenes.h"

namespace {

struct BalloonFromMenu : BalloonFixture {
    // Adds the app's scenes to the fixture, so the game is entered and left through the real
    // selection.
    BalloonFromMenu() { RegisterAllScenes(engine.registry()); }

    bool MusicIs(const std::string& key) {
        auto* music = root().gameObject().GetComponent<engine::AudioSource>();
        return music && music->isPlaying() && music->clip == engine::LoadClip(key);
    }
};

TEST(BalloonFromMenu, SelectionLeadsInAndBothWaysBackLeadOut) {
    for (bool byKey : {false, true}) {
        // A new engine for each way out, so the second pass does not start from the first one's
        // counters.
        BalloonFromMenu f;
        f.engine.prefs().SetInt("GDPR", 123);
        f.engine.Boot("PilihPermainan");
        f.platform.Frames(2);
        f.Tap("BalonPress");
        ASSERT_TRUE(f.WaitForNextQuestion());
        ASSERT_EQ(f.active(), "GameBalonHuruf");
        ASSERT_TRUE(f.root().noAcakGambar);
        EXPECT_EQ(f.root().noAcakGambar->size(), 30u);
        EXPECT_EQ(f.game().lvShow->text, "1/10");
        EXPECT_EQ(f.game().soalShow->text, "Yang Manakah Huruf " + f.ExpectedLetter() + "?");
        EXPECT_TRUE(f.MusicIs("music/game.wav"));

        // One right and one wrong answer take tingkat from 1 to 3 and both counters to 1, so the
        // resets checked at the end are visible.
        f.Play({true, false});
        ASSERT_EQ(f.root().tingkat, 3);
        if (byKey)
            f.platform.Key(engine::KeyCode::Escape);
        else
            f.Tap("BackPress");
        // Checked before the fade has had time to finish, so the music must change with the press
        // and not with the scene.
        EXPECT_TRUE(f.MusicIs("music/menu.wav"));
        f.platform.Seconds(1.8f);
        EXPECT_EQ(f.active(), "PilihPermainan") << (byKey ? "key" : "button");
        EXPECT_EQ(f.root().tingkat, 1);
        EXPECT_EQ(f.root().kebenaran, 0);
        EXPECT_EQ(f.root().kesalahan, 0);
    }
}

}  // namespace
