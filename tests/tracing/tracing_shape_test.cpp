// Strokes and letters on their own: fill and drain steps, markers, current stroke, hint names, backdrop.
#include <gtest/gtest.h>

#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Boots a scene with nothing in it, so each test makes the objects it needs and no game manager
// drives the strokes.
struct Strokes : support::EngineFixture, ::testing::Test {
    Strokes() {
        Register("Empty", [] {});
        engine.Boot("Empty");
    }

    // A letter object made from a template, started.
    Shape& Make(const std::string& title, const std::vector<StrokeLayout>& strokes) {
        auto& go = Instantiate(LetterTemplate(title, strokes));
        platform.Frames(1);
        return *go.GetComponent<Shape>();
    }
    // Counts the frames in which the fill changed, not by how much. It runs all of maxFrames, and
    // frames after the fill has settled add nothing, so the limit just has to exceed the expected
    // count.
    static int Steps(Image& image, int maxFrames, HeadlessPlatform& platform) {
        int steps = 0;
        float last = image.fillAmount();
        for (int i = 0; i < maxFrames; ++i) {
            platform.Frames(1);
            if (image.fillAmount() != last) ++steps;
            last = image.fillAmount();
        }
        return steps;
    }
};

// Filling goes by a fixed amount a frame, while draining takes a fixed time whatever the fill, so
// the first is checked by its steps and the second by its duration.
TEST_F(Strokes, AutoFillFrom085TakesEightStepsAndADrainTakesTwoAndAHalfSeconds) {
    Shape& shape = Make("F", LetterF());
    Path& path = *shape.paths[1];
    Image& image = *path.FillImage();

    image.set_fillAmount(0.85f);
    path.AutoFill();  // the first step runs at once
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.87f);
    // From 0.87 another 0.13 is left at 0.02 a step, which takes seven steps with the last cut off
    // at 1. The step already made inside AutoFill() is the added 1.
    EXPECT_EQ(1 + Steps(image, 20, platform), 8);
    EXPECT_EQ(image.fillAmount(), 1);

    // Set by hand, since AutoFill() is called here without a game to mark the stroke; Reset() then
    // has a flag to clear.
    path.completed = true;
    path.Reset();
    EXPECT_FALSE(path.completed);
    // A drain takes as long from any fill: the paint waits that long for a lifted finger.
    EXPECT_NEAR(Steps(image, 200, platform), 150, 1);
    EXPECT_EQ(image.fillAmount(), 0);
    image.set_fillAmount(0.3f);
    path.Reset();
    // Half of the 2.5 seconds leaves half of 0.3, and the remaining 75 frames finish the drain. A
    // drain at a fixed speed would have emptied this small fill sooner.
    platform.Seconds(1.25f);
    EXPECT_NEAR(image.fillAmount(), 0.15f, 0.01f);
    EXPECT_NEAR(Steps(image, 200, platform), 75, 1);
}

TEST_F(Strokes, GrabbingAgainStopsADrainWhereItIs) {
    Shape& shape = Make("F", LetterF());
    Path& path = *shape.paths[0];
    Image& image = *path.FillImage();
    image.set_fillAmount(0.5f);
    path.Reset();
    platform.Frames(3);
    // The drain is a coroutine on the stroke, so stopping its coroutines freezes the paint at its
    // present level instead of restoring or clearing it.
    path.StopAllCoroutines();
    float at = image.fillAmount();
    platform.Frames(5);
    EXPECT_EQ(image.fillAmount(), at);
    // Three frames are 0.05 of 2.5 seconds, or 2 %, so the fill should be near 0.49. The tolerance
    // is one frame's share of the drain, about 0.0033.
    EXPECT_NEAR(at, 0.5f * (1 - 3 / 60.0f / Path::kDrainSeconds), 0.5f / 60 / Path::kDrainSeconds);
}

// The marker and the start collider change together: the current stroke has a pulsing, opaque
// marker and an enabled collider, the others a marker at 0.3 alpha and a disabled one.
TEST_F(Strokes, MarkersAndStartCollidersFollowTheCurrentStroke) {
    Shape& shape = Make("F", LetterF());
    auto start = [&](int i) { return shape.paths[i]->transform().Find("Start")->gameObject().GetComponent<Collider2D>(); };
    auto marker = [&](int i) { return &shape.paths[i]->transform().Find("Numbers/1")->gameObject(); };
    // -1 matches no stroke, so the last round turns them all off. The check without a marker
    // further down builds on that state.
    for (int index : {0, 2, -1}) {
        shape.ShowPathNumbers(index);
        for (int i = 0; i < 3; ++i) {
            bool current = i == index;
            EXPECT_EQ(start(i)->enabled(), current) << index << " " << i;
            EXPECT_EQ(marker(i)->GetComponent<Animator>()->GetBool("Select"), current);
            EXPECT_EQ(marker(i)->GetComponent<Image>()->color, (Color{1, 1, 1, current ? 1.0f : 0.3f}));
        }
    }
    shape.paths[1]->SetNumbersVisibility(false);
    EXPECT_FALSE(marker(1)->activeSelf());
    // Reset() brings hidden markers back, so a stroke being traced again shows its number.
    shape.paths[1]->Reset();
    EXPECT_TRUE(marker(1)->activeSelf());

    // Without markers the start collider is left as it is.
    Destroy(shape.paths[2]->transform().Find("Numbers/1")->gameObject());
    // Lets the destruction take effect before the markers are looked up again.
    platform.Frames(1);
    // With a marker, this call would enable the collider. It was left disabled by the round with
    // -1, and it stays so.
    shape.paths[2]->SetNumbersStatus(true);
    EXPECT_FALSE(start(2)->enabled());
}

// The index is that of the first stroke not yet completed, or -1 when all are done.
// IsCurrentPath() asks less: that the strokes before the given one are completed, so a finished
// stroke can still pass.
TEST_F(Strokes, CurrentStrokeCases) {
    Shape& shape = Make("F", LetterF());
    Path* a = shape.paths[0].get();
    Path* b = shape.paths[1].get();
    Path* c = shape.paths[2].get();
    auto& strayObject = GameObject::Create("Path-9-9");
    Path* stray = &strayObject.AddComponent<Path>();

    struct Case {
        std::vector<bool> completed;
        int current;
        bool aCurrent, bCurrent, cCurrent;
    } cases[] = {
        {{false, false, false}, 0, true, false, false},
        {{true, false, false}, 1, true, true, false},  // a's own flag is not looked at
        {{true, true, false}, 2, true, true, true},
        {{false, true, false}, 0, true, false, false},
        {{true, true, true}, -1, true, true, true},
    };
    for (const Case& k : cases) {
        // All three flags are written for each case, so nothing carries over from the one before.
        for (int i = 0; i < 3; ++i) shape.paths[i]->completed = k.completed[i];
        EXPECT_EQ(shape.GetCurrentPathIndex(), k.current);
        EXPECT_EQ(shape.IsCurrentPath(a), k.aCurrent);
        EXPECT_EQ(shape.IsCurrentPath(b), k.bCurrent);
        EXPECT_EQ(shape.IsCurrentPath(c), k.cCurrent);
        EXPECT_TRUE(shape.IsCurrentPath(stray)) << "a stroke not in the letter counts as the first";
        EXPECT_FALSE(shape.IsCurrentPath(nullptr));
    }
}

// The title is the object's name up to the dash, and a hint's name joins it to the numbers of the
// stroke: "K-Upper" and "Path-2-3" give "K-2-3". Animator parameters have to follow that pattern
// to be found.
TEST_F(Strokes, HintParameterNamesAndTheHandOnADoneLetter) {
    auto& go = GameObject::Create("K-Upper");
    go.AddComponent<Animator>().controller = Params({"K-Upper", "K-2-3", "K-1-2"});
    auto& shape = go.AddComponent<Shape>();
    auto& paths = Child("Paths", go);
    shape.paths.emplace_back(BuildStroke(paths, {"Path-1-2", Path::FillMethod::Point, {0, 0}}));
    shape.paths.emplace_back(BuildStroke(paths, {"Path-2-3", Path::FillMethod::Point, {1, 0}}));
    EXPECT_EQ(shape.GetTitle(), "K");
    EXPECT_EQ(shape.HintParameter(*shape.paths[1]), "K-2-3");

    Animator& animator = *go.GetComponent<Animator>();
    // With the first stroke done, the hand has to move on to the second one's hint and leave
    // "K-1-2" off.
    shape.paths[0]->completed = true;
    shape.EnableTracingHand();
    EXPECT_TRUE(animator.GetBool("K-Upper"));
    EXPECT_TRUE(animator.GetBool("K-2-3"));
    EXPECT_FALSE(animator.GetBool("K-1-2"));
    shape.DisableTracingHand();
    EXPECT_FALSE(animator.GetBool("K-2-3"));

    // Cleared by hand because the earlier call had switched it on; a true value after the next
    // call could then come from that call alone.
    animator.SetBool("K-Upper", false);
    shape.paths[1]->completed = true;
    shape.EnableTracingHand();
    EXPECT_FALSE(animator.GetBool("K-Upper")) << "a fully traced letter shows no hint";

    // A name without a dash is used whole as the title.
    GameObject::Create("Plain").AddComponent<Shape>();
    EXPECT_EQ(GameObject::Find("Plain")->GetComponent<Shape>()->GetTitle(), "Plain");
}

// One frame after its creation the letter shows no hint; a quarter of a second later both the
// letter's own parameter and the first stroke's are on.
TEST_F(Strokes, TheHintStartsShortlyAfterTheLetterAppears) {
    Shape& shape = Make("F", LetterF());
    Animator& animator = *shape.GetComponent<Animator>();
    EXPECT_FALSE(animator.GetBool("F-1-2"));
    platform.Seconds(0.25f);
    EXPECT_TRUE(animator.GetBool("F-Test"));
    EXPECT_TRUE(animator.GetBool("F-1-2"));
}

// With no strokes there is no index to show, so starting the letter must leave no delayed call
// behind, and asking for stroke 0 must cope with the empty list.
TEST_F(Strokes, ALetterWithoutStrokesSchedulesNothing) {
    auto& go = GameObject::Create("E-Empty");
    go.AddComponent<Animator>().controller = Params({"E-Empty"});
    auto& shape = go.AddComponent<Shape>();
    platform.Frames(1);
    EXPECT_FALSE(shape.IsInvoking());
    EXPECT_EQ(shape.GetCurrentPathIndex(), -1);
    shape.ShowPathNumbers(0);
    // Twice the time in which a letter with strokes shows its hint, so a call scheduled by mistake
    // would have run.
    platform.Seconds(0.5f);
    EXPECT_FALSE(go.GetComponent<Animator>()->GetBool("E-Empty"));
}

// Show() and Hide() are static and find the backdrop through AreaAnimator(), so they have to
// tolerate a scene that has none.
TEST_F(Strokes, BackdropDoesNothingUntilOneExists) {
    Area::Show();
    Area::Hide();
    EXPECT_FALSE(Area::AreaAnimator());
    auto& go = GameObject::Create("Area");
    auto& animator = go.AddComponent<Animator>();
    animator.controller = Params({"Running"});
    go.AddComponent<Area>();
    // The animator is available as soon as the component is added, without a frame in between.
    EXPECT_EQ(Area::AreaAnimator().get(), &animator);
    Area::Show();
    EXPECT_TRUE(animator.GetBool("Running"));
    Area::Hide();
    EXPECT_FALSE(animator.GetBool("Running"));
}

// Selecting a pencil sets its "RunScale" parameter and deselecting clears it, both at once and
// without a frame passing.
TEST_F(Strokes, PencilSelection) {
    auto& go = GameObject::Create("Pencil");
    go.AddComponent<Animator>().controller = Params({"RunScale"});
    auto& pencil = go.AddComponent<Pencil>();
    pencil.EnableSelection();
    EXPECT_TRUE(go.GetComponent<Animator>()->GetBool("RunScale"));
    pencil.DisableSelection();
    EXPECT_FALSE(go.GetComponent<Animator>()->GetBool("RunScale"));
}

}  // namespace
