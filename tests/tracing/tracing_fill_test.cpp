// The tracing engine on the fixture letter: radial, linear and dot fills, leaving, chaining, completion.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "tracing/data_manager.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Opens the letter F before each test and plays it with a simulated pointer: stroke 0 is an arc,
// stroke 1 a line and stroke 2 a dot. Press, Move and Release each run one frame, so the outcome
// can be read right after the call. Tests about a later stroke call MakeCurrent first, which marks
// the earlier ones as traced; it must follow Open, since Open builds a new letter. Open also
// clears the recorded audio, so OneShots lists the sounds since then.
struct Fill : TracingFixture, ::testing::Test {
    Fill() { Open(0); }
};

TEST_F(Fill, TheLetterIsBuiltUnderItsParentWithItsLabels) {
    EXPECT_EQ(letter().gameObject().name, "F-Test");
    EXPECT_EQ(letter().transform().parent(), &game().shapeParent->transform());
    // Shape id 0 is shown counting from one, out of the three letters in the fixture's catalogue.
    EXPECT_EQ(game().shapeOrder->text, "1/3");
    EXPECT_EQ(game().shapeOrder->color, kPencilRed);
    EXPECT_EQ(game().writeText->text, "Write the letter 'F'");
    EXPECT_EQ(GameObject::Find("Message")->GetComponent<Text>()->text, "Reset Huruf F ?");
    EXPECT_EQ(game().resetYes->text, "Ya");
    EXPECT_EQ(game().resetNo->text, "Tidak");
    EXPECT_EQ(ShapesManager::instance()->lastSelectedGroup, -1);
    EXPECT_FALSE(game().winEffect->gameObject().activeSelf());
    EXPECT_TRUE(AnimatorOf("PencilRed").GetBool("RunScale"));
    // Only the first stroke's start can be grabbed, and only its marker is lit.
    EXPECT_TRUE(stroke(0).transform().Find("Start")->gameObject().GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(stroke(1).transform().Find("Start")->gameObject().GetComponent<Collider2D>()->enabled());
    // A marker whose stroke is not yet due is dimmed by its alpha.
    EXPECT_EQ(stroke(1).transform().Find("Numbers/1")->gameObject().GetComponent<Image>()->color.a, 0.3f);
}

TEST_F(Fill, RadialQuarterSteps) {
    struct Step {
        float degrees;
        float targetQuarter;
        float fill;
    } steps[] = {
        {0, 90, 0},  {50, 180, 50 / 360.0f}, {95, 270, 95 / 360.0f}, {140, 360, 140 / 360.0f},
        {10, 90, 10 / 360.0f},  // back below 45: the range shrinks to a quarter again
        {300, 90, 0},           // a jump past the range empties the stroke
    };
    // The range limits how far one move may go. From a range of 90 the finger may reach 50, which
    // widens it to 180; 95 then widens it to 270 and 140 to 360. Going back to 10 narrows it to
    // 90, so the jump to 300 lies outside and the fill drops to 0.
    Press(OnArc(0, 0));
    for (const Step& s : steps) {
        if (s.degrees != 0) Move(OnArc(0, s.degrees));
        EXPECT_NEAR(game().angle, s.degrees, 1e-3) << s.degrees;
        EXPECT_EQ(game().targetQuarter, s.targetQuarter) << s.degrees;
        EXPECT_NEAR(fill(0), s.fill, 1e-5) << s.degrees;
    }
    // The manager's own fillAmount is separate from the image's fill. Had the jump counted, it
    // would hold 300/360, about 0.83.
    EXPECT_LE(game().fillAmount, 10 / 360.0f + 1e-5) << "the jump filled nothing past where the finger was";
    EXPECT_FALSE(stroke(0).completed);
}

TEST_F(Fill, RadialCompletesFrom306Degrees) {
    Press(OnArc(0, 0));
    // The hops are short enough for the growing range; going straight to 305.5 would empty the
    // stroke instead.
    for (float degrees : {50.f, 95.f, 140.f, 200.f, 260.f, 305.5f}) Move(OnArc(0, degrees));
    EXPECT_FALSE(stroke(0).completed) << "305.5 degrees is below 0.85 of a turn";
    // 306.5/360 is 0.851 and 305.5/360 is 0.849, so the two moves lie on either side of the limit
    // of 0.85.
    Move(OnArc(0, 306.5f));
    EXPECT_TRUE(stroke(0).completed);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"correct"}));
    EXPECT_FALSE(game().path) << "a traced stroke is let go";
    EXPECT_TRUE(stroke(1).transform().Find("Start")->gameObject().GetComponent<Collider2D>()->enabled());
    EXPECT_TRUE(stroke(1).transform().Find("Numbers/1")->gameObject().activeSelf());
    EXPECT_FALSE(stroke(0).transform().Find("Numbers/1")->gameObject().activeSelf()) << "its markers are hidden";
}

// The origin sets where the angle is zero: 0 below the centre, 1 right, 2 above and 3 left. The
// direction decides which side counts up: from below, clockwise reaches 90 degrees at the left and
// counter-clockwise at the right.
TEST_F(Fill, RadialAnglesByFillOriginAndDirection) {
    struct Case {
        int origin;
        bool clockwise;
        Vector2 offset;  // pointer minus centre
        float angle;
    } cases[] = {
        {0, true, {0, -1.5f}, 0},    {0, true, {-1.5f, 0}, 90},   {0, false, {1.5f, 0}, 90},
        {2, true, {0, 1.5f}, 0},     {2, false, {0, 1.5f}, 0},    {2, true, {1.5f, 0}, 90},
        {1, true, {1.5f, 0}, 0},     {3, true, {-1.5f, 0}, 0},    {1, false, {1.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        Path& arc = stroke(0);
        // Switched off because several cases go a quarter turn from the start in one move, which
        // the range would refuse.
        arc.quarterRestriction = false;
        arc.FillImage()->fillOrigin = c.origin;
        arc.FillImage()->fillClockwise = c.clockwise;
        Press(OnArc(0, 0));
        Vector3 centre = arc.transform().position();
        Move({centre.x + c.offset.x, centre.y + c.offset.y});
        EXPECT_NEAR(game().angle, c.angle, 1e-3) << "origin " << c.origin << " clockwise " << c.clockwise;
        // The stroke must be let go, so that the next round's Press can take it afresh.
        Release();
    }
}

TEST_F(Fill, RadialAngleOffsetIsSubtracted) {
    Path& arc = stroke(0);
    arc.radialAngleOffset = 30;
    Press(OnArc(0, 0));
    // At the start the raw angle is 0, so 0 - 30 gives -30, which is shown as an empty fill.
    EXPECT_EQ(fill(0), 0) << "below the offset the angle is negative: the stroke stays empty";
    Move(OnArc(0, 40));
    EXPECT_NEAR(game().angle, 10, 1e-3);
    EXPECT_NEAR(fill(0), 10 / 360.0f, 1e-5);
}

TEST_F(Fill, LinearFillFollowsTheHeightAndClamps) {
    MakeCurrent(1);
    stroke(1).completeOffset = 2;  // never completes, so every position can be read
    struct Case {
        Vector2 pointer;
        float fill;
    } cases[] = {
        {{0, 1.5f}, 0}, {{0, 1.75f}, 0}, {{0, 0}, 0.5f}, {{0.45f, 0}, 0.5f}, {{-0.45f, 0.75f}, 0.25f},
        {{0, -1.5f}, 1}, {{0, -1.75f}, 1},
    };
    Press(StartOf(1));
    // Without a held stroke the moves below would test nothing, so the test stops here.
    ASSERT_EQ(game().path.get(), &stroke(1));
    // The line runs from y 1.5 to -1.5, so the fill is (1.5 - y) / 3: y 0.75 gives 0.25. The
    // points at 1.75 and -1.75 are past its ends but still on the body collider, whose half height
    // is 1.8, and clamp to 0 and 1. Moving sideways by 0.45 changes nothing.
    for (const Case& c : cases) {
        Move(c.pointer);
        EXPECT_NEAR(fill(1), c.fill, 1e-5) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(Fill, LinearEndsByTypeRotationAndFlip) {
    struct Case {
        Path::ShapeType type;
        float rotation;
        bool flip;
        Vector2 start;  // relative to the stroke's centre, half length 1.5 (height) or 0.3 (width)
    } cases[] = {
        {Path::ShapeType::Vertical, 0, false, {0, 1.5f}},   {Path::ShapeType::Vertical, 0, true, {0, -1.5f}},
        {Path::ShapeType::Vertical, 90, false, {-1.5f, 0}}, {Path::ShapeType::Vertical, 180, false, {0, -1.5f}},
        {Path::ShapeType::Horizontal, 0, false, {0.3f, 0}}, {Path::ShapeType::Horizontal, 0, true, {-0.3f, 0}},
    };
    for (const Case& c : cases) {
        // A fresh letter for each case, so no rotation, flip or fill is left from the case before.
        Open(0);
        MakeCurrent(1);
        Path& line = stroke(1);
        line.type = c.type;
        line.flip = c.flip;
        line.completeOffset = 2;
        // Turning by 90 degrees takes the upper end (0, 1.5) to (-1.5, 0). The Start object is a
        // child and turns too, so StartOf has to be read after this.
        line.transform().localEulerAngles = {0, 0, c.rotation};
        // The grab is at the Start object, which flip does not move; the two moves then visit the
        // end where the fill counts as 0 and the opposite one.
        Press(StartOf(1));
        Vector3 centre = line.transform().position();
        Move({centre.x + c.start.x, centre.y + c.start.y});
        EXPECT_NEAR(fill(1), 0, 1e-4) << static_cast<int>(c.type) << " " << c.rotation << " " << c.flip;
        Move({centre.x - c.start.x, centre.y - c.start.y});
        EXPECT_NEAR(fill(1), 1, 1e-4) << static_cast<int>(c.type) << " " << c.rotation << " " << c.flip;
    }
}

TEST_F(Fill, ReleasingDrainsWithoutTheWrongSound) {
    Press(OnArc(0, 0));
    Move(OnArc(0, 50));
    Move(OnArc(0, 95));
    float before = fill(0);
    Release();
    EXPECT_FALSE(game().path);
    // Two frames are few enough to catch the drain on its way; the longer wait below sees its end.
    platform.Frames(2);
    EXPECT_LT(fill(0), before) << "the stroke drains";
    EXPECT_TRUE(OneShots().empty());
    platform.Seconds(Path::kDrainSeconds + 0.1f);
    EXPECT_EQ(fill(0), 0);
}

TEST_F(Fill, SlidingOffPlaysTheWrongSoundAndDrains) {
    Press(OnArc(0, 0));
    Move(OnArc(0, 50));
    Move(OnArc(0, 95));
    // The point is 3 units from the arc's centre, while the body's radius is 2.2.
    Move({-4, 3});  // beside every collider, still pressed
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"wrong"}));
    EXPECT_FALSE(game().path);
    Move(OnArc(0, 140));
    EXPECT_FALSE(game().path) << "coming back grabs nothing without a new press on the start";
    platform.Seconds(Path::kDrainSeconds + 0.1f);
    EXPECT_EQ(fill(0), 0);
}

// Two separate guards are tested: first the disabled start collider, then, with that collider
// enabled by hand, the check that the stroke is the current one.
TEST_F(Fill, StrokesMustBeTracedInOrder) {
    Press(StartOf(1));  // the line's start while the arc is current: its collider is off
    EXPECT_FALSE(game().path);
    Release();
    stroke(1).EnableStartCollider();  // even when reachable, a stroke out of turn is not taken
    Press(StartOf(1));
    EXPECT_FALSE(game().path);
    EXPECT_EQ(fill(1), 0);
}

TEST_F(Fill, ADotCompletesWhenGrabbedAlsoAsTheFirstStroke) {
    Open(1);  // I: the dot comes first
    ASSERT_EQ(stroke(0).fillMethod, Path::FillMethod::Point);
    // A dot has no body and no length to follow, so the press on its start is the whole trace and
    // fills it from 0 to 1.
    Press(StartOf(0));
    EXPECT_TRUE(stroke(0).completed);
    EXPECT_EQ(fill(0), 1);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"correct"}));
    EXPECT_FALSE(letter().completed);
    EXPECT_EQ(letter().GetCurrentPathIndex(), 1);
}

TEST_F(Fill, FinishingOnTheNextStartGoesOnWithoutLifting) {
    MakeCurrent(1);
    Press(StartOf(1));
    Move({0, 0});
    // The dot's centre is at y -1.4 and its start has a radius of 0.4, so the pointer, 0.3 away,
    // already touches it as the line completes.
    Move({0, -1.1f});  // 0.87 of the line, and on the dot's start
    EXPECT_TRUE(stroke(1).completed);
    EXPECT_EQ(game().path.get(), &stroke(2)) << "the dot is taken at once";
    // The move's frame lets go of the line and takes the dot; the dot is filled in the frame after
    // that.
    platform.Frames(1);
    EXPECT_TRUE(stroke(2).completed);
    EXPECT_TRUE(letter().completed);
}

TEST_F(Fill, TheLastStrokeSavesEverythingAndPlaysOnlyTheCompletionSound) {
    // A store with a file, to count its writes: everything a completion saves is one write.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("abjad-fill-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine.SetPreferences(Preferences((folder / "prefs").string()));
    PlayerPrefs::SetInt("Shape-huruf0-Stars", 1);  // a better result overwrites, as would a worse
    // The frame comes before the count is read, so a write caused by the setup above is not taken
    // for one of the completion's.
    platform.Frames(1);
    const std::uint64_t writesBefore = engine.prefs().savedCount();
    Press(OnArc(0, 0));
    for (float degrees : {50.f, 95.f, 140.f, 200.f, 260.f, 320.f}) Move(OnArc(0, degrees));
    Release();
    // A new pencil for the line: each stroke keeps the colour it was grabbed with.
    UIEvents::instance()->PencilClickEvent(GameObject::Find("PencilBlue")->GetComponent<Pencil>());
    Press(StartOf(1));
    Move({0, 0});
    Move({0, -1.1f});
    platform.Frames(1);

    ASSERT_TRUE(letter().completed);
    EXPECT_EQ(engine.prefs().savedCount() - writesBefore, 1u) << "stars, unlock and colours in one write";
    std::filesystem::remove_all(folder);
    // The arc and the line each play "correct". The dot ends the letter, so its own "correct"
    // gives way to "completed".
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"correct", "correct", "completed"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf0-Stars"), 3);
    EXPECT_FALSE(DataManager::IsShapeLocked(1));
    EXPECT_EQ(PlayerPrefs::GetString("Shape-huruf0-Path-1-2"), "1,0,0,1");
    EXPECT_EQ(PlayerPrefs::GetString("Shape-huruf0-Path-2-3"), "0.2,0.4,1,1");
    // The dot was taken without a new press, right after the line, and has the blue chosen before
    // the line.
    EXPECT_EQ(PlayerPrefs::GetString("Shape-huruf0-Path-4-5"), "0.2,0.4,1,1");
    EXPECT_TRUE(GameObject::Find("WinDialog")->GetComponent<WinDialog>()->visible);
    EXPECT_TRUE(AnimatorOf("WinDialog").GetBool("Running"));
    EXPECT_TRUE(AnimatorOf("Area").GetBool("Running"));
    EXPECT_TRUE(AnimatorOf("NextButton").GetBool("Select"));
    EXPECT_TRUE(AnimatorOf("F-Test").GetBool("Completed"));
    EXPECT_TRUE(game().winEffect->gameObject().activeSelf());
    EXPECT_FALSE(game().hand->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(game().timer->counting());
    // With the start colliders off there is nothing left to grab, which the press below confirms.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(stroke(i).transform().Find("Start")->gameObject().GetComponent<Collider2D>()->enabled());

    // A done letter takes no more input.
    Release();
    Press(StartOf(0));
    EXPECT_FALSE(game().path);
}

TEST_F(Fill, TheLastLetterUnlocksNothing) {
    Open(2);
    // Arc and line are marked as traced, so a press on the dot is enough to finish the letter.
    MakeCurrent(2);
    Press(StartOf(2));
    ASSERT_TRUE(letter().completed);
    // Letter 2 is the last of three. An unlock done without checking the list's end would have
    // written this key for letter 3.
    EXPECT_FALSE(PlayerPrefs::HasKey("Shape-huruf3-isLocked"));
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf2-Stars"), 3);
}

TEST_F(Fill, TheHandShowsFromAPressOnTheStrokeUntilRelease) {
    SpriteRenderer& hand = *game().hand->GetComponent<SpriteRenderer>();
    Move({5, 3});
    EXPECT_EQ(game().hand->transform().position(), (Vector3{5, 3, 0})) << "it follows the pointer all the time";
    // The point is on the line's body but a full unit below its start, whose radius is 0.4.
    Press({0, 0.5f});  // on the line's body: no stroke taken, but the hint stops
    EXPECT_TRUE(hand.enabled());
    EXPECT_FALSE(game().path);
    Release();
    EXPECT_FALSE(hand.enabled());
    // Letting go without a traced stroke schedules the hint again.
    EXPECT_TRUE(letter().IsInvoking("EnableTracingHand"));
    Press(StartOf(0));
    EXPECT_FALSE(letter().IsInvoking("EnableTracingHand")) << "a press on the start cancels the hint";
    // The animator's flag for a stroke's hint is the stroke name with "Path" replaced by the
    // letter's title: "Path-1-2" of F gives "F-1-2".
    EXPECT_FALSE(AnimatorOf("F-Test").GetBool("F-1-2"));
}

}  // namespace
