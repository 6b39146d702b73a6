// The tracing screens as a child meets them: opened on their own at the first letter, with its
// name spoken, the pencils, the completion dialog with its stars, reset with its question, and the
// ways out.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit.h"
#include "tracing/audio_sources.h"
#include "tracing/common_util.h"
#include "tracing/dialog.h"
#include "tracing/pencil.h"
#include "tracing/progress.h"
#include "tracing/timer.h"
#include "tracing/ui_events.h"
#include "tracing/win_dialog.h"
#include "tracing_play_fixture.h"

namespace {

using engine::GameObject;

struct ScreenHelpers : TracingPlay {
    std::string Text(const std::string& name) {
        auto* go = GameObject::Find(name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    engine::Animator* AnimatorOf(const std::string& name) {
        auto* go = GameObject::Find(name);
        return go ? go->GetComponent<engine::Animator>() : nullptr;
    }
    float CanvasHeight(const GameObject& go) {
        std::array<engine::Vector3, 4> c;
        dynamic_cast<const engine::RectTransform&>(go.transform()).GetWorldCorners(c);
        return (engine::SceneQuery::WorldToScreen(c[1]).y - engine::SceneQuery::WorldToScreen(c[0]).y) /
               PixelsPerCanvasUnit();
    }
};

struct TracingScreen : ScreenHelpers, ::testing::Test {};

TEST(TracingScreenAlone, OpenedOnItsOwnItShowsTheFirstLetterBigAndSpeaksIt) {
    struct Case {
        const char* scene;
        const char* letter;
        const char* jenis;
        const char* album;
        float leastHeight;
    } cases[] = {{"MenulisHurufBesar", "A-Besar", "huruf", "PilihHurufBesar", 600},
                 {"MenulisHurufKecil", "a-Kecil", "angka", "PilihHurufKecil", 600}};
    for (const Case& c : cases) {
        ScreenHelpers f;
        f.Open(c.scene);
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(f.shape());
        EXPECT_EQ(f.shape()->gameObject().name, c.letter);
        EXPECT_EQ(f.Jenis(), c.jenis);
        EXPECT_EQ(f.Text("shapeOrder"), "1/26");
        EXPECT_GE(f.CanvasHeight(f.shape()->gameObject()), c.leastHeight);
        EXPECT_EQ(UIEvents::instance()->SelectionName, c.album);
        EXPECT_EQ(UIEvents::instance()->GameName, c.scene);
        // The shared audio object came with the scene and speaks the letter's name on channel 1.
        ASSERT_TRUE(AudioSources::instance());
        EXPECT_EQ(f.audio().Started("AudioSources"), std::vector<std::string>{"huruf_A"});
        // Every record speaks its letter by the capital's name.
        const auto& shapes = ShapesManager::instance()->shapes;
        ASSERT_EQ(shapes.size(), 26u);
        for (int i = 0; i < 26; ++i) EXPECT_EQ(shapes[i].clip->name, "huruf_" + std::string(1, static_cast<char>('A' + i)));
        // The hint hand starts on the first stroke after a moment.
        f.platform.Seconds(0.5f);
        EXPECT_TRUE(engine::SceneQuery::FindActive("TracingHand"));
    }
}

TEST_F(TracingScreen, ALetterTracedInThePencilsColourOpensTheDialogWithItsStars) {
    Open("MenulisHurufBesar");
    ASSERT_TRUE(Tap("PencilBlue"));
    EXPECT_EQ(game().currentPencil->gameObject().name, "PencilBlue");
    EXPECT_TRUE(AnimatorOf("PencilBlue")->GetBool("RunScale"));
    EXPECT_FALSE(AnimatorOf("PencilRed")->GetBool("RunScale"));
    audio().Clear();
    EXPECT_EQ(TraceLetter(), 3);
    platform.Frames(1);
    EXPECT_EQ(audio().StartCount("stroke_done"), 2);
    EXPECT_EQ(audio().StartCount("letter_done"), 1);
    EXPECT_EQ(engine.prefs().GetString("Shape-huruf0-Path-3-4"), CommonUtil::ColorToStringRGBA(kit::kBlue));
    EXPECT_TRUE(engine::SceneQuery::FindActive("WinEffect"));
    EXPECT_TRUE(AnimatorOf("NextButton")->GetBool("Select"));
    platform.Seconds(2);
    EXPECT_TRUE(game().winDialog->visible);
    for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
        EXPECT_TRUE(AnimatorOf(star)->IsInState("On")) << star;
    EXPECT_EQ(audio().StartCount("star"), 3);

    // "Next" goes on to B; the dialog closes and its stars go out.
    ASSERT_TRUE(Tap("NextButton"));
    platform.Frames(2);
    EXPECT_EQ(shape()->gameObject().name, "B-Besar");
    EXPECT_FALSE(game().winDialog->visible);
    EXPECT_FALSE(engine::SceneQuery::FindActive("FirstStarFading"));
    EXPECT_FALSE(AnimatorOf("NextButton")->GetBool("Select"));
    ASSERT_TRUE(Tap("PreviousClickEvent"));
    platform.Frames(2);
    EXPECT_EQ(shape()->gameObject().name, "A-Besar");
}

TEST_F(TracingScreen, ResetAsksFirstOnlyWhileALetterIsInProgress) {
    Open("MenulisHurufBesar");
    std::vector<Path*> strokes = Strokes();
    TraceStroke(*strokes[0]);
    ASSERT_TRUE(strokes[0]->completed);

    ASSERT_TRUE(Tap("ResetShape"));
    platform.Frames(2);
    auto* box = Object("ResetConfirmDialog").GetComponent<Dialog>();
    EXPECT_TRUE(box->visible);
    EXPECT_TRUE(engine::SceneQuery::FindActive("NoButton"));
    EXPECT_EQ(Text("Message"), "Reset Huruf A ?");
    EXPECT_EQ(Text("YesButton"), "Ya");
    EXPECT_FALSE(game().isRunning);
    ASSERT_TRUE(Tap("NoButton"));
    platform.Frames(2);
    EXPECT_FALSE(box->visible);
    EXPECT_TRUE(game().isRunning);
    EXPECT_TRUE(strokes[0]->completed);

    ASSERT_TRUE(Tap("ResetShape"));
    platform.Frames(2);
    ASSERT_TRUE(Tap("YesButton"));
    platform.Frames(2);
    EXPECT_FALSE(box->visible);
    EXPECT_FALSE(strokes[0]->completed);

    // A finished letter is traced again at once, without the question.
    EXPECT_EQ(TraceLetter(), 3);
    ASSERT_TRUE(shape()->completed);
    ASSERT_TRUE(Tap("ResetShape"));
    platform.Frames(2);
    EXPECT_FALSE(box->visible);
    EXPECT_FALSE(shape()->completed);
    EXPECT_EQ(engine.prefs().GetInt("Shape-huruf0-Stars"), 3);
}

TEST_F(TracingScreen, TheWaysOutAreTheAlbumAndTheGameSelection) {
    Open("MenulisHurufBesar");
    GameObject* catalogue = &ShapesManager::instance()->gameObject();
    engine::Ref<GameObject> old(*catalogue);
    ASSERT_TRUE(Tap("LoadAlbumScene"));
    platform.Frames(3);
    EXPECT_EQ(active(), "PilihHurufBesar");
    EXPECT_FALSE(old);  // the album makes a catalogue of its own

    Open("MenulisHurufKecil");
    ASSERT_TRUE(Tap("MenulisHurufMenu"));
    platform.Seconds(2.5f);
    EXPECT_EQ(active(), "PilihPermainan");
}

TEST_F(TracingScreen, TheHintHandWalksTheCurrentStrokeUntilTheChildTakesIt) {
    Open("MenulisHurufBesar");
    auto handAt = [&] {
        auto* hand = engine::SceneQuery::FindActive("TracingHand");
        return hand ? std::optional<Vector2>(engine::SceneQuery::ScreenCentre(*hand)) : std::nullopt;
    };
    std::vector<Path*> strokes = Strokes();
    std::vector<Vector2> line = Line(*strokes[0], 2);
    const float width = StrokeWidth(*strokes[0]);
    // It comes a moment after the letter, rests on the first stroke's start, then walks to its end.
    platform.Seconds(0.35f);
    ASSERT_TRUE(handAt());
    platform.Seconds(2.4f);
    bool reachedTheEnd = false, rested = false;
    for (int i = 0; i < 240 && !(reachedTheEnd && rested); ++i) {
        platform.Frames(1);
        if (auto at = handAt()) {
            // The middle of its picture lies under the fingertip by less than a stroke width.
            rested = rested || Vector2::Distance(*at, line[0]) < width;
            reachedTheEnd = reachedTheEnd || Vector2::Distance(*at, line[1]) < width;
        }
    }
    EXPECT_TRUE(rested);
    EXPECT_TRUE(reachedTheEnd);

    // A press on the start stops it; a release brings it back a second later.
    Press(line[0]);
    platform.Frames(2);
    EXPECT_FALSE(handAt());
    Release();
    platform.Seconds(0.5f);
    EXPECT_FALSE(handAt());
    platform.Seconds(0.8f);
    EXPECT_TRUE(handAt());
}

}  // namespace

namespace {

// The bar's star row, the saved rating and the dialog's lit stars are one figure, whatever went
// wrong on the way and however long it took.
TEST_F(TracingScreen, TheBarsStarRowIsTheSavedRatingAndTheDialogsAfterRejectedStrokes) {
    struct Case {
        float waitPeriods;  // before the letter is traced, in star periods
        int stars;
    } cases[] = {{0, 3}, {1.3f, 2}, {2.4f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waitPeriods << " periods");
        Open("MenulisHurufBesar");
        const float period = static_cast<float>(ShapesManager::instance()->GetCurrentShape()->starsTimePeriod);
        std::vector<Path*> strokes = Strokes();
        // Two tries not taken: a press in the middle of the first stroke, then one that leaves it.
        std::vector<Vector2> steps = Steps(*strokes[0]);
        Press(steps[steps.size() / 2]);
        Release();
        Press(steps.front());
        Glide(steps.front() + Vector2{6 * StrokeWidth(*strokes[0]), 0}, StrokeWidth(*strokes[0]) * 0.25f);
        Release();
        EXPECT_EQ(game().rejections(), 2);
        platform.Seconds(c.waitPeriods * period);
        ASSERT_EQ(TraceLetter(), 3);
        const int saved = engine.prefs().GetInt("Shape-huruf0-Stars");
        EXPECT_EQ(saved, c.stars);
        int lit = 0;
        for (const auto& star : Progress::instance()->levelStars) lit += star->sprite == Progress::instance()->starOn;
        EXPECT_EQ(lit, saved) << "the bar's row";
        platform.Seconds(3);
        int shown = 0;
        for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
            shown += AnimatorOf(star)->IsInState("On");
        EXPECT_EQ(shown, saved) << "the dialog's stars";
        engine.prefs().DeleteAll();
    }
}

// The clock holds while the reset question is open, and goes on from there when it closes.
TEST_F(TracingScreen, TheClockWaitsWhileTheResetQuestionIsOpen) {
    Open("MenulisHurufBesar");
    TraceStroke(*Strokes()[0]);
    platform.Seconds(1);
    Timer& timer = *game().timer;
    const float before = timer.countedTime();
    ASSERT_TRUE(Tap("ResetShape"));
    platform.Seconds(5);
    EXPECT_FALSE(timer.counting());
    EXPECT_NEAR(timer.countedTime(), before, 0.05f);
    ASSERT_TRUE(Tap("NoButton"));
    platform.Seconds(1);
    EXPECT_TRUE(timer.counting());
    EXPECT_NEAR(timer.countedTime(), before + 1, 0.1f);
}

}  // namespace
