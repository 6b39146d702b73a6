// Drag and drop on a small shadow-game screen: pick-up, the held picture, right and wrong drops,
// the tenth drop, and no second pick-up after a right drop.
#include "jigsaw_fixture.h"

namespace {

using engine::Vector3;

// Compares axis by axis with float tolerance, so a failure names the axis that is off.
void ExpectScale(const engine::GameObject& go, Vector3 scale) {
    const Vector3 s = go.transform().localScale;
    EXPECT_FLOAT_EQ(s.x, scale.x);
    EXPECT_FLOAT_EQ(s.y, scale.y);
    EXPECT_FLOAT_EQ(s.z, scale.z);
}

// The press, the move and the release are sent one by one, because the held state exists only
// between press and release.
TEST_F(JigsawFixture, AHeldPictureIsBigInFrontUnderTheFingerAndNoRayTarget) {
    StartAsking(3);
    auto& picture = Answer(2);
    const Vector3 start = picture.transform().position();
    // The finger stops 30 across and 40 up from the shadow's centre, so a picture that snapped to
    // the shadow instead of following the finger would fail the position checks below.
    const engine::Vector2 to = At(Shadow()) + engine::Vector2{30, 40};
    // Pressed off its centre, it jumps under the finger in the frame of the press.
    const engine::Vector2 press = At(picture) + engine::Vector2{30, -25};
    // Input takes effect when a frame runs, so each pointer event is followed by one before
    // anything is checked.
    platform.PointerDown(press);
    platform.Frames(1);
    EXPECT_NEAR(At(picture).x, press.x, 1.0f);
    EXPECT_NEAR(At(picture).y, press.y, 1.0f);
    platform.PointerMove(to);
    platform.Frames(1);

    auto& d = dragger();
    EXPECT_TRUE(d.dragging);
    // The dragger holds the picture's transform, not its game object.
    EXPECT_EQ(d.objectToDrag.get(), &picture.transform());
    EXPECT_EQ(audio().StartCount("button"), 1);
    ExpectScale(picture, Dragger::kHeldScale);
    auto& parent = *picture.transform().parent();
    // The picture must have become the last child of its parent, in front of its siblings.
    EXPECT_EQ(parent.GetChild(parent.childCount() - 1), &picture.transform());
    // Only x and y are compared with the place of pick-up; the depth changes on pick-up and is
    // checked against kHeldDepth.
    EXPECT_FLOAT_EQ(d.originalPosition.x, start.x);
    EXPECT_FLOAT_EQ(d.originalPosition.y, start.y);
    EXPECT_FLOAT_EQ(picture.transform().position().z, Dragger::kHeldDepth);
    const engine::Vector2 drawnAt = At(picture);
    EXPECT_NEAR(drawnAt.x, to.x, 1.0f);
    EXPECT_NEAR(drawnAt.y, to.y, 1.0f);
    // The ray test at the finger sees the shadow beneath the held picture.
    EXPECT_FALSE(picture.GetComponent<engine::Image>()->raycastTarget);
    // This has to run before the release, which makes the picture a ray target again. While held,
    // a picture that still took rays would be hit in place of the shadow under it.
    auto hits = engine::EventSystem::current().RaycastAll(to);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &Shadow());

    // Only the clean-up is checked here; whether the drop was right or wrong is left to the tests
    // below.
    platform.PointerUp(to);
    platform.Frames(1);
    EXPECT_TRUE(picture.GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(d.dragging);
    EXPECT_FALSE(d.objectToDrag);
}

// Every release but on the shadow with the same picture is wrong: the picture goes back to where it
// was picked up as a thumbnail, the wrong drop is counted and "salah" plays.
TEST_F(JigsawFixture, WrongDropsGoBackAsThumbnails) {
    enum class Where { StartPlace, EmptySpace, OtherPicture, ShadowWithOtherPicture };
    for (Where where : {Where::StartPlace, Where::EmptySpace, Where::OtherPicture, Where::ShadowWithOtherPicture}) {
        SCOPED_TRACE(static_cast<int>(where));
        StartAsking(12, 2);
        root().kesalahan = 0;
        const int wrong = AnswerIndex(false);
        const int other = (wrong + 1) % 4;
        auto& picture = Answer(wrong);
        const Vector3 start = picture.transform().position();
        engine::Vector2 to = At(picture);
        if (where == Where::EmptySpace) to = At(Shadow()) + engine::Vector2{0, 400};
        if (where == Where::OtherPicture) to = At(Answer(other));
        if (where == Where::ShadowWithOtherPicture) to = At(Shadow());
        audio().Clear();
        if (where == Where::StartPlace) {
            // Out and back again: a drop at the start (a press that stays put is a tap instead).
            const engine::Vector2 from = At(picture);
            platform.PointerMove(from);
            platform.PointerDown(from);
            platform.Frames(1);
            platform.PointerMove(from + engine::Vector2{0, 300});
            platform.Frames(2);
            platform.PointerMove(from);
            platform.Frames(1);
            platform.PointerUp(from);
            platform.Frames(2);
        } else {
            DragBetween(At(picture), to);
        }

        ExpectScale(picture, Dragger::kRestScale);
        const Vector3 now = picture.transform().position();
        EXPECT_FLOAT_EQ(now.x, start.x);
        EXPECT_FLOAT_EQ(now.y, start.y);
        EXPECT_FLOAT_EQ(now.z, Dragger::kRestDepth);
        EXPECT_EQ(root().kesalahan, 1);
        EXPECT_EQ(root().tingkat, 2);
        EXPECT_EQ(audio().StartCount("salah"), 1);
        EXPECT_EQ(audio().StartCount("terpasang"), 0);
        EXPECT_EQ(game().BlinkAnim->currentState(), "Blink");
        EXPECT_FALSE(dragger().pickUpLocked());
    }
}

// The press hits no picture but the release lands on the shadow, so a release with nothing held
// must count neither as a right nor as a wrong drop.
TEST_F(JigsawFixture, PressAndReleaseOnEmptySpaceDoesNothing) {
    StartAsking(8);
    // The last check wants no clip started at all, so whatever the opening of the question still
    // plays has to start before the Clear.
    platform.Seconds(5);
    audio().Clear();
    const engine::Vector2 empty = At(Shadow()) + engine::Vector2{0, 420};
    DragBetween(empty, At(Shadow()));
    EXPECT_FALSE(dragger().dragging);
    EXPECT_FALSE(dragger().objectToDrag);
    EXPECT_EQ(root().kesalahan, 0);
    EXPECT_EQ(root().tingkat, 1);
    EXPECT_TRUE(audio().Started().empty());
}

TEST_F(JigsawFixture, ARightDropFillsTheShadowPraisesAndLoadsTheNextQuestion) {
    // The second argument is the level: it starts at 3, and the right drop must raise it to 4.
    StartAsking(12, 3);
    const int right = AnswerIndex(true);
    auto& picture = Answer(right);
    audio().Clear();
    DropOnShadow(right);
    EXPECT_EQ(audio().StartCount("terpasang"), 1);
    EXPECT_EQ(root().tingkat, 4);
    EXPECT_EQ(root().kesalahan, 0);
    // Unlike after a wrong drop, the picture keeps its held size, and it takes the shadow's
    // position on all three axes, depth included.
    ExpectScale(picture, Dragger::kHeldScale);
    const Vector3 at = picture.transform().position(), shadowAt = Shadow().transform().position();
    EXPECT_FLOAT_EQ(at.x, shadowAt.x);
    EXPECT_FLOAT_EQ(at.y, shadowAt.y);
    EXPECT_FLOAT_EQ(at.z, shadowAt.z);
    EXPECT_TRUE(game().AnimBox->activeSelf());
    EXPECT_FALSE(game().EndBox->activeSelf());

    // The reference turns false when the controller is destroyed, which is how the reload shows.
    // The controller must still live after 1.2 seconds and be gone after 1.2 + 1.3 = 2.5; game()
    // then finds its successor.
    engine::Ref<JigsawGameController> old(game());
    platform.Seconds(1.2f);
    EXPECT_TRUE(old);
    platform.Seconds(1.3f);
    EXPECT_FALSE(old);
    EXPECT_EQ(game().lvShow->text, "Level 4");
}

// Level 10 is the last: the drop raises it to 11, and the end panel opens in place of the praise
// box.
TEST_F(JigsawFixture, TheTenthRightDropShowsTheEndPanelAtOnce) {
    StartAsking(20, 10);
    root().kesalahan = 3;
    audio().Clear();
    DropOnShadow(AnswerIndex(true));
    EXPECT_EQ(root().tingkat, 11);
    EXPECT_TRUE(game().EndBox->activeSelf());
    EXPECT_FALSE(game().AnimBox->activeSelf());
    EXPECT_EQ(game().totalSkor(), 94);
    // rfind with position 0 returns 0 only if the name begins with "pujian", so no clip with that
    // prefix may have started.
    for (const auto& clip : audio().Started()) EXPECT_NE(clip.rfind("pujian", 0), 0u) << clip;
    // Four seconds is well past the 2.5 within which an ordinary right drop has reloaded, so a
    // controller that still lives means no reload took place.
    engine::Ref<JigsawGameController> same(game());
    platform.Seconds(4);
    EXPECT_TRUE(same);
    EXPECT_TRUE(game().EndBox->activeSelf());
}

// After a right drop nothing is picked up until the reload: a second right drop would count twice.
TEST_F(JigsawFixture, NoSecondPickUpAfterARightDrop) {
    StartAsking(12, 3);
    const int right = AnswerIndex(true);
    const int other = AnswerIndex(false);
    DropOnShadow(right);
    // An ASSERT, since the drags below prove nothing unless the lock is on.
    ASSERT_TRUE(dragger().pickUpLocked());
    audio().Clear();
    // If it were picked up, this picture would add a wrong drop and play "salah"; the second drag
    // would pull the placed picture off the shadow.
    DragBetween(At(Answer(other)), At(Shadow()));
    DragBetween(At(Answer(right)), At(Shadow()) + engine::Vector2{200, 0});
    EXPECT_EQ(root().tingkat, 4);
    EXPECT_EQ(root().kesalahan, 0);
    EXPECT_EQ(audio().StartCount("button"), 0);
    EXPECT_EQ(audio().StartCount("salah"), 0);
    ExpectScale(Answer(other), Dragger::kRestScale);
    EXPECT_FALSE(dragger().dragging);
    platform.Seconds(2.5f);
    EXPECT_FALSE(dragger().pickUpLocked());  // a fresh dragger with the new question
    EXPECT_EQ(root().tingkat, 4);
}

// The same right drop through touch events of finger 0. The six moves go to 1/6, 2/6 and so on up
// to 6/6 of the way, so the last one is exactly on the shadow before the finger lifts.
TEST_F(JigsawFixture, AFingerDragsAsTheMouseDoes) {
    StartAsking(12, 3);
    const int right = AnswerIndex(true);
    const engine::Vector2 from = At(Answer(right)), to = At(Shadow());
    platform.TouchBegin(0, from);
    platform.Frames(1);
    EXPECT_TRUE(dragger().dragging);
    for (int i = 1; i <= 6; ++i) {
        platform.TouchMove(0, engine::Vector2::Lerp(from, to, i / 6.0f));
        platform.Frames(1);
    }
    platform.TouchEnd(0, to);
    platform.Frames(1);
    EXPECT_EQ(root().tingkat, 4);
    EXPECT_TRUE(game().AnimBox->activeSelf());
}

// A tap on a picture sends it flying into the shadow, where it is judged as a drop there: the same
// outcome as dragging it to the shadow, right or wrong. No other picture is taken up meanwhile.
TEST_F(JigsawFixture, ATappedPictureFliesIntoTheShadowAndCountsAsADropThere) {
    for (const bool right : {true, false}) {
        for (const bool tapped : {true, false}) {
            SCOPED_TRACE(std::string(right ? "right" : "wrong") + (tapped ? ", tapped" : ", dragged"));
            StartAsking(7, 3);
            root().kesalahan = 0;
            auto& picture = Answer(AnswerIndex(right));
            const Vector3 start = picture.transform().position();
            audio().Clear();
            if (tapped) {
                platform.Tap(At(picture));
                EXPECT_TRUE(dragger().flying());
                const float before = (At(picture) - At(Shadow())).magnitude();
                platform.Frames(5);
                EXPECT_LT((At(picture) - At(Shadow())).magnitude(), before) << "on its way";
                platform.Tap(At(Answer(AnswerIndex(right) == 0 ? 1 : 0)));  // another picture, meanwhile
                platform.Seconds(Dragger::kFlySeconds);
                EXPECT_FALSE(dragger().flying());
            } else {
                DragBetween(At(picture), At(Shadow()));
            }
            EXPECT_EQ(audio().StartCount("terpasang"), right ? 1 : 0);
            EXPECT_EQ(audio().StartCount("salah"), right ? 0 : 1);
            EXPECT_EQ(audio().StartCount("button"), 1) << "only the one picture was taken up";
            EXPECT_EQ(root().kesalahan, right ? 0 : 1);
            EXPECT_EQ(root().tingkat, right ? 4 : 3);
            EXPECT_EQ(dragger().pickUpLocked(), right);
            const Vector3 now = picture.transform().position();
            const Vector3 expected = right ? Shadow().transform().position() : start;
            EXPECT_NEAR(now.x, expected.x, 1e-3f);
            EXPECT_NEAR(now.y, expected.y, 1e-3f);
            ExpectScale(picture, right ? Dragger::kHeldScale : Dragger::kRestScale);
        }
    }
}

}  // namespace
