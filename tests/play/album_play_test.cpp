// The tracing loop played on the real scenes, for both sets: the game selection's card opens the
// album, the first letter opens the tracing screen, the letter is traced, "next" shows the second,
// and the album button returns to an album that shows the progress.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/asset_provider.h"
#include "engine/ui/button.h"
#include "navigation/scene_fader.h"
#include "tracing/common_util.h"
#include "tracing/pencil.h"
#include "tracing/scroll_slider.h"
#include "tracing_play_fixture.h"

namespace {

using engine::GameObject;

struct SetCase {
    const char* card;
    const char* album;
    const char* tracing;
    // Names the set in the preference keys, as in Shape-huruf25-isLocked; the small letters are
    // stored under angka.
    const char* jenis;
    const char* other;
    const char* first;  // the letter objects of the first two letters
    const char* second;
};
const SetCase kSets[] = {
    {"Menulis1Press", "PilihHurufBesar", "MenulisHurufBesar", "huruf", "angka", "A-Besar", "B-Besar"},
    {"Menulis2Press", "PilihHurufKecil", "MenulisHurufKecil", "angka", "huruf", "a-Kecil", "b-Kecil"},
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetCase; failures then name the album rather than dumping bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.album; }

class AlbumLoop : public TracingPlay, public ::testing::TestWithParam<SetCase> {
protected:
    // The album builds one frame after it starts: a few frames more once it is uncovered.
    bool WaitFor(const std::string& scene, float limitSeconds = 5) { return AppFixture::WaitFor(scene, limitSeconds, 4); }
    // A missing object or label gives a placeholder text, which fails a comparison with a readable
    // message instead of reading through null.
    static std::string TextOf(const std::string& name) {
        auto* go = GameObject::Find(name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The part is a path below the button. False means either that the part is missing or that it
    // is switched off, and activeSelf does not look at its parents.
    static bool Shows(const std::string& button, const std::string& part) {
        auto* go = GameObject::Find(button);
        auto* t = go ? go->transform().Find(part) : nullptr;
        return t && t->gameObject().activeSelf();
    }
    // Tells a lit star by its sprite, which works because loading the same key twice gives an
    // equal reference; a star that is not found counts as unlit.
    static int LitStars(const std::string& button) {
        int lit = 0;
        const auto on = engine::LoadSprite("ui/star_on.svg");
        for (const char* n : {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"})
            if (auto* t = Object(button).transform().Find(n))
                if (t->gameObject().GetComponent<engine::Image>()->sprite == on) ++lit;
        return lit;
    }
    static bool MusicIs(const std::string& key) {
        auto* music = root().gameObject().GetComponent<engine::AudioSource>();
        return music->clip == engine::LoadClip(key) && music->isPlaying();
    }
    int SavedKeysOf(const std::string& jenis) {
        int n = 0;
        for (int id = 0; id < 26; ++id) n += engine.prefs().HasKey("Shape-" + jenis + std::to_string(id) + "-Stars");
        return n;
    }
};

TEST_P(AlbumLoop, FromTheCardThroughTheFirstLetterAndBackTheAlbumShowsTheProgress) {
    const SetCase& c = GetParam();
    engine.prefs().SetInt("GDPR", 123);
    engine.Boot("PilihPermainan");
    platform.Frames(2);
    ASSERT_TRUE(Tap(c.card));
    ASSERT_TRUE(WaitFor(c.album));
    EXPECT_EQ(Jenis(), c.jenis);
    // 26 letters with three stars each make 78.
    EXPECT_EQ(TextOf("collectedStarsText"), "0/78");
    EXPECT_EQ(TextOf("currentGroupText"), "1/3");
    EXPECT_TRUE(Shows("Shape-1", "Lock"));

    // A locked letter does nothing.
    ASSERT_TRUE(Tap("Shape-1"));
    // Longer than the 1 s the fader takes before a load, so a tap that did open the letter would
    // show as a changed scene.
    platform.Seconds(1.5f);
    EXPECT_EQ(active(), c.album);

    ASSERT_TRUE(Tap("Shape-0"));
    ASSERT_TRUE(WaitFor(c.tracing));
    ASSERT_TRUE(shape());
    EXPECT_EQ(shape()->gameObject().name, c.first);
    EXPECT_EQ(ShapesManager::instance()->shapes.size(), 26u);

    std::string why;
    EXPECT_EQ(TraceLetter(&why), static_cast<int>(Strokes().size())) << why;
    platform.Frames(2);
    ASSERT_TRUE(shape()->completed);
    // Copied to a string now, because the game with its pencil goes away with the tracing scene,
    // while the album's copy of the letter is checked later.
    const std::string colour = CommonUtil::ColorToStringRGBA(game().currentPencil->value);
    platform.Seconds(2);
    ASSERT_TRUE(Tap("NextButton"));
    platform.Frames(3);
    EXPECT_EQ(LetterID(), 1);
    ASSERT_TRUE(shape());
    EXPECT_EQ(shape()->gameObject().name, c.second);

    ASSERT_TRUE(Tap("LoadAlbumScene"));
    ASSERT_TRUE(WaitFor(c.album));
    EXPECT_EQ(TextOf("collectedStarsText"), "3/78");
    EXPECT_EQ(LitStars("Shape-0"), 3);
    EXPECT_TRUE(Shows("Shape-0", "Stars"));
    // Finishing the first letter unlocks the second and no more, so the third still has its lock.
    EXPECT_FALSE(Shows("Shape-1", "Lock"));
    EXPECT_TRUE(Shows("Shape-2", "Lock"));
    EXPECT_EQ(TextOf("currentGroupText"), "1/3");
    // The first letter's copy shows its strokes filled in the pencil's colour.
    auto* paths = Object("Shape-0").transform().Find(std::string("Content/") + c.first + "/Paths");
    ASSERT_TRUE(paths);
    int filled = 0;
    for (auto& stroke : paths->gameObject().children()) {
        auto* fill = CommonUtil::FindChildByTag(stroke.get(), "Fill");
        auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
        // Children without a fill image are passed over, so the count after the loop is needed to
        // show that at least one stroke was checked.
        if (!image) continue;
        EXPECT_FLOAT_EQ(image->fillAmount(), 1) << stroke->name;
        EXPECT_EQ(CommonUtil::ColorToStringRGBA(image->color), colour) << stroke->name;
        ++filled;
    }
    EXPECT_GT(filled, 0);
    // Two letters were opened but one was finished, so one key is expected; the other set must
    // have none.
    EXPECT_EQ(SavedKeysOf(c.jenis), 1);
    EXPECT_EQ(SavedKeysOf(c.other), 0);

    // The second letter is open now and opens the tracing screen on it.
    ASSERT_TRUE(Tap("Shape-1"));
    ASSERT_TRUE(WaitFor(c.tracing));
    EXPECT_EQ(LetterID(), 1);
    ASSERT_TRUE(shape());
    EXPECT_EQ(shape()->gameObject().name, c.second);
}

TEST_P(AlbumLoop, TheBackButtonAndTheBackKeyReturnToTheGameSelectionWithTheMenuMusic) {
    const SetCase& c = GetParam();
    engine.prefs().SetInt("GDPR", 123);
    engine.Boot("PilihPermainan");
    platform.Frames(2);
    // Both ways run in one session without a new Boot, so the second pass also shows that the
    // album can be entered again after leaving.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        ASSERT_TRUE(Tap(c.card));
        ASSERT_TRUE(WaitFor(c.album));
        EXPECT_TRUE(root().shapeManager);
        EXPECT_TRUE(MusicIs("music/game.wav"));
        if (key)
            platform.Key(engine::KeyCode::Escape);
        else
            ASSERT_TRUE(Tap("BackPress"));
        ASSERT_TRUE(WaitFor("PilihPermainan"));
        EXPECT_FALSE(root().shapeManager);
        // For the small letters this is a real change back from angka; for the capitals the album
        // used huruf as well.
        EXPECT_EQ(Jenis(), "huruf");
        EXPECT_TRUE(MusicIs("music/menu.wav"));
    }
}

TEST_P(AlbumLoop, NextAfterTheLastLetterReturnsToTheAlbumOnItsLastPage) {
    const SetCase& c = GetParam();
    engine.prefs().SetInt("GDPR", 123);
    // Letters open one after another, so the last is unlocked through its saved flag instead of
    // tracing the 25 before it.
    engine.prefs().SetInt("Shape-" + std::string(c.jenis) + "25-isLocked", 0);
    engine.Boot(c.album);
    platform.Frames(4);
    // Buttons of pages out of view are switched off, so the third page has to be turned to before
    // Shape-25 can be tapped.
    ASSERT_TRUE(Tap("Pointer-03"));
    platform.Seconds(1);
    ASSERT_TRUE(Tap("Shape-25"));
    ASSERT_TRUE(WaitFor(c.tracing));
    ASSERT_EQ(LetterID(), 25);
    std::string why;
    EXPECT_EQ(TraceLetter(&why), static_cast<int>(Strokes().size())) << why;
    platform.Seconds(2);
    ASSERT_TRUE(shape()->completed);
    // Ids run from 0 to 25, so there is no next letter and the button leads back to the album.
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(WaitFor(c.album));
    EXPECT_EQ(TextOf("collectedStarsText"), "3/78");
    ASSERT_TRUE(Tap("Pointer-03"));
    platform.Seconds(1);
    EXPECT_EQ(LitStars("Shape-25"), 3);
}

TEST_P(AlbumLoop, ASwipeAcrossThePagesTurnsOnePageAndTheDotsFollow) {
    const SetCase& c = GetParam();
    engine.prefs().SetInt("GDPR", 123);
    engine.Boot(c.album);
    platform.Frames(4);
    auto dot = [](const char* name) { return Object(name).GetComponent<engine::Image>(); };
    // A page dot not yet visited looks like one that was visited and left.
    const engine::Color unvisited = dot("Pointer-02")->color;
    const Vector2 centre = engine::SceneQuery::ScreenCentre(*GameObject::Find("ScrollSlider"));
    // Moves 400 units to the left in 0.15 s, which turns one page, from 1/3 to 2/3.
    platform.Drag({centre.x + 200, centre.y}, {centre.x - 200, centre.y}, 0.15f);
    platform.Seconds(1);
    EXPECT_EQ(TextOf("currentGroupText"), "2/3");
    EXPECT_EQ(dot("Pointer-02")->sprite, engine::LoadSprite("ui/level_dot_on.svg"));
    EXPECT_EQ(dot("Pointer-01")->sprite, engine::LoadSprite("ui/level_dot_off.svg"));
    EXPECT_EQ(dot("Pointer-01")->color, unvisited);
    EXPECT_EQ(dot("Pointer-03")->color, unvisited);
    ASSERT_TRUE(Tap("Pointer-03"));
    platform.Seconds(1);
    EXPECT_EQ(TextOf("currentGroupText"), "3/3");
    EXPECT_FALSE(Object("NextGroup").GetComponent<engine::Button>()->interactable);
    EXPECT_NE(GameObject::Find("Shape-25"), nullptr);
    EXPECT_EQ(GameObject::Find("Shape-0"), nullptr) << "the first page's buttons are off";
}

// The last argument names each case after jenis; GoogleTest wants these names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothSets, AlbumLoop, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.jenis); });

}  // namespace
