// Tests of the animator: states, triggers, bools, clips and clip events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Counts the clip events it hears, by name, with the last argument.
class EventProbe : public Behaviour {
public:
    // Expose registers each handler under a name, which is how a clip event finds it. Say casts
    // its argument to std::string, and std::any_cast throws on any other type, so an event for Say
    // must carry a std::string and not a literal.
    EventProbe() {
        Expose("Pop", [this] { calls.push_back("Pop@" + std::to_string(Time::time())); ++pops; });
        ExposeWithArg("Say", [this](const std::any& a) { said = std::any_cast<std::string>(a); });
    }
    // Each entry joins the name with Time::time() at the call, so a test can check the moment as
    // well as the count.
    std::vector<std::string> calls;
    int pops = 0;
    std::string said;
};

// A step of 1/8 s adds up exactly, so clip times land on frames without rounding.
constexpr float kStep = 0.125f;

// Member order matters: the engine is built before the platform that takes it and before the
// object and probe created in it, and they are torn down in reverse.
struct AnimatorFixture : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine, kStep};
    GameObject& go = GameObject::Create("Dialog");
    EventProbe& probe = go.AddComponent<EventProbe>();

    // The controller is assigned before the test runs its next frame, so the first step already
    // has states to work with. A test that passes its own pointer by copy goes on sharing the same
    // controller.
    Animator& Make(std::shared_ptr<AnimatorController> c) {
        auto& a = go.AddComponent<Animator>();
        a.controller = std::move(c);
        return a;
    }
};

// Idle, and Pop: a half-second clip that reports its start and then goes back to Idle.
std::shared_ptr<AnimatorController> PopController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    c->AddState("Idle");
    // The event at time 0 fires on entry, so the probe's count equals the number of passes through
    // Pop.
    c->AddState("Pop", AnimationClip{}.AddEvent(0, "Pop").Scale("", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}}));
    c->AddAnyStateTransition("Pop").When("Go");
    // There is no When here, so the way back to Idle depends on the exit time alone.
    c->AddTransition("Pop", "Idle").AfterExitTime(1);
    return c;
}

}  // namespace

TEST_F(AnimatorFixture, ATriggerTakesOneTransitionOnceAndIsUsedUp) {
    auto& a = Make(PopController());
    // Frames without a trigger show that the any-state transition does not fire by itself.
    platform.Frames(2);
    EXPECT_EQ(a.currentState(), "Idle");

    // Set twice in one frame, still one pass through Pop.
    a.SetTrigger("Go");
    a.SetTrigger("Go");
    platform.Frames(1);
    EXPECT_EQ(a.currentState(), "Pop");
    // GetBool reads a trigger parameter as well. False right after the transition shows that
    // taking it used the trigger up.
    EXPECT_FALSE(a.GetBool("Go"));
    // Two seconds leave room for a second pass: had the double set been queued, the count below
    // would be 2.
    platform.Seconds(2);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(probe.pops, 1);

    // A used trigger can be set again, which takes the count from 1 to 2.
    a.SetTrigger("Go");
    platform.Seconds(2);
    EXPECT_EQ(probe.pops, 2);
}

TEST_F(AnimatorFixture, AResetTriggerTakesNoTransition) {
    auto& a = Make(PopController());
    platform.Frames(1);
    // Both calls fall between two frames, so the trigger is cleared before any transition can be
    // tested against it.
    a.SetTrigger("Go");
    a.ResetTrigger("Go");
    platform.Seconds(1);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(probe.pops, 0);
}

TEST_F(AnimatorFixture, ABoolHoldsAStateForAsLongAsItIsSet) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Open");
    // A single key makes Hidden a constant pose. Entering it again therefore puts the group's
    // alpha back to 0 without a fade.
    c->AddState("Hidden", AnimationClip{}.GroupAlpha("", {{0, 0}}));
    c->AddState("Shown", AnimationClip{}.GroupAlpha("", {{0, 0}, {0.25f, 1}}));
    // The two conditions are opposites, so the animator settles in the state that matches Open and
    // does not swing back while the value stays put.
    c->AddTransition("Hidden", "Shown").When("Open", true);
    c->AddTransition("Shown", "Hidden").When("Open", false);
    auto& group = go.AddComponent<CanvasGroup>();
    auto& a = Make(c);

    a.SetBool("Open", true);
    EXPECT_TRUE(a.GetBool("Open"));
    // Three seconds run far past the 0.25 s fade. If the bool were used up like a trigger, the
    // second transition would have led back to Hidden by now.
    platform.Seconds(3);
    EXPECT_EQ(a.currentState(), "Shown");
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(a.GetBool("Open"));  // a bool is never used up

    a.SetBool("Open", false);
    platform.Frames(2);
    EXPECT_EQ(a.currentState(), "Hidden");
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

// The app's dialogs fire "Running" as a trigger to open and set it false as a bool to close.
TEST_F(AnimatorFixture, ATriggerSetOnABoolParameterSetsItTrue) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Running");
    c->AddState("Closed");
    c->AddState("Open");
    c->AddTransition("Closed", "Open").When("Running", true);
    c->AddTransition("Open", "Closed").When("Running", false);
    auto& a = Make(c);
    // The parameter was added as a bool, so SetTrigger stores true and nothing uses it up. Were it
    // consumed, the transition on false would close the state again within this second.
    a.SetTrigger("Running");
    platform.Seconds(1);
    EXPECT_EQ(a.currentState(), "Open");
    a.SetBool("Running", false);
    platform.Frames(1);
    EXPECT_EQ(a.currentState(), "Closed");
}

TEST_F(AnimatorFixture, AClipEventCallsTheMethodByNameAtItsTime) {
    auto c = std::make_shared<AnimatorController>();
    // Three kinds of event share the clip: one without an argument, one with, and one whose name
    // no behaviour on the object exposes.
    c->AddState("Show", AnimationClip{}.AddEvent(0.5f, "Pop").AddEvent(0.75f, "Say", std::string("halo")).AddEvent(0.875f, "Nobody"));
    Make(c);
    // Listens from before the first frame, so it hears the warning that Nobody causes at 0.875 s.
    LogRecorder log;

    platform.Frames(3);  // 0.375 s
    EXPECT_EQ(probe.pops, 0);
    platform.Frames(1);  // 0.5 s
    // Four frames of 0.125 s make 0.5 s. The recorded time proves that the call came in that very
    // frame and not in a later one.
    ASSERT_EQ(probe.calls, std::vector<std::string>{"Pop@" + std::to_string(0.5f)});
    // Frame 6 stands at 0.75 s, the time of Say.
    platform.Frames(2);
    EXPECT_EQ(probe.said, "halo");
    platform.Seconds(3);
    EXPECT_EQ(probe.pops, 1);  // a clip that does not loop reports once
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "an event nobody hears is reported once";
}

TEST_F(AnimatorFixture, ALoopingClipReportsItsEventOnEveryPass) {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip spin;
    spin.loop = true;
    spin.length = 1;
    // One turn per pass ties the angle to the time within the pass, so the check at the end can
    // read the wrapped time from the rotation.
    spin.AddEvent(0.25f, "Pop").Rotation("", {{0, 0}, {1, 360}});
    c->AddState("Spin", spin);
    Make(c);
    platform.Seconds(3);
    // The event falls at 0.25, 1.25 and 2.25 s. The fourth is due at 3.25 s, two frames further
    // on.
    EXPECT_EQ(probe.pops, 3);
    platform.Frames(2);  // 3.25 s
    EXPECT_EQ(probe.pops, 4);
    // 3.25 s is 0.25 s into the fourth pass, and a quarter of 360 degrees is 90.
    EXPECT_FLOAT_EQ(go.transform().localEulerAngles.z, 90);
}

TEST_F(AnimatorFixture, UnknownParametersAreIgnored) {
    auto& a = Make(PopController());
    platform.Frames(1);
    LogRecorder log;
    a.SetTrigger("Nope");
    a.SetBool("Nope", true);
    a.ResetTrigger("Nope");
    EXPECT_FALSE(a.GetBool("Nope"));
    platform.Seconds(1);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(probe.pops, 0);
    // Four calls above use the unknown name, one of them a read, and together they may add just
    // one warning.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(AnimatorFixture, TracksDriveTheObjectAndChildrenByPath) {
    // Track paths start at the animator's object: the empty path is Dialog itself, and Panel/Star
    // goes two levels down.
    auto& panel = GameObject::Create("Panel", &go.transform());
    auto& star = GameObject::Create("Star", &panel.transform());
    auto& graphic = star.AddComponent<Graphic>();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& hidden = GameObject::Create("Hint", &go.transform());
    auto& box = GameObject::Create("Box", &go.transform()).AddComponent<RectTransform>();

    AnimationClip clip;
    // The moving tracks run over one second, so the values at 0.5 s are the midpoints of their
    // keys. The last two tracks have nothing to act on and must not disturb the others.
    clip.Position("", {{0, {0, 0, 0}}, {1, {4, -2, 0}}})
        .Scale("Panel", {{0, {1, 1, 1}}, {1, {3, 3, 1}}})
        .Rotation("Panel/Star", {{0, 0}, {1, 90}})
        .Colour("Panel/Star", {{0, Color{1, 0, 0, 0}}, {1, Color{0, 0, 1, 1}}})
        .GroupAlpha("Panel", {{0, 1}, {1, 0}})
        .Active("Hint", {{0, 1}, {0.75f, 0}})
        .Anchored("Box", {{0, {0, 0}}, {1, {100, -300}}})
        .Anchored("Panel", {{0, {0, 0}}})  // a plain transform has no anchors: nothing happens
        .Position("Missing", {{0, {1, 1, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Move", clip);
    LogRecorder log;
    Make(c);

    platform.Frames(4);  // 0.5 s
    // Halfway from (0, 0, 0) to (4, -2, 0). In the same way the angle is half of 90 and the
    // anchored position half of (100, -300).
    EXPECT_EQ(go.transform().localPosition, (Vector3{2, -1, 0}));
    EXPECT_EQ(panel.transform().localScale, (Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(star.transform().localEulerAngles.z, 45);
    // All four channels blend: red falls and blue rises to 0.5, and alpha goes from 0 to 0.5 with
    // them.
    EXPECT_EQ(graphic.color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    // An Active track does not switch early. The object stays on between the keys and goes off
    // when the key at 0.75 s is reached.
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_EQ(box.anchoredPosition, (Vector2{50, -150}));

    platform.Frames(2);  // 0.75 s
    EXPECT_FALSE(hidden.activeSelf());

    platform.Seconds(2);  // past the end: the last keys hold
    EXPECT_EQ(go.transform().localPosition, (Vector3{4, -2, 0}));
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // The clip is sampled frame after frame, but the missing child is reported a single time.
    EXPECT_EQ(log.Count("Animator on 'Dialog' finds no child 'Missing'"), 1);
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheClipToPlayThatFar) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Intro", AnimationClip{}.Alpha("", {{0, 0}, {1, 1}}));
    c->AddState("Idle");
    c->AddTransition("Intro", "Idle").AfterExitTime(0.5f);
    auto& a = Make(c);
    // Three frames reach 0.375 s, short of the exit time. The fourth lands exactly on 0.5 s, which
    // already counts as far enough.
    platform.Frames(3);
    EXPECT_EQ(a.currentState(), "Intro");
    platform.Frames(1);
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorFixture, PlayRestartsAStateAndAnUnknownStateChangesNothing) {
    auto& a = Make(PopController());
    a.Play("Pop");
    EXPECT_EQ(go.transform().localScale.x, 1);  // sampled at once
    platform.Frames(2);
    // Two frames are 0.25 s, half of the clip, so the scale is halfway between 1 and 2.
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 1.5f);
    // Playing the state that is already running starts it over. Scale and state time are back at
    // the beginning without a frame in between.
    a.Play("Pop");
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 1);
    EXPECT_EQ(a.stateTime(), 0);

    LogRecorder log;
    a.Play("Nowhere");
    // A failed Play must leave the running state alone, besides logging the name it could not
    // find.
    EXPECT_EQ(a.currentState(), "Pop");
    EXPECT_TRUE(log.Contains("Animator on 'Dialog' has no state 'Nowhere'"));
}

TEST_F(AnimatorFixture, SwitchingOffAndOnStartsAfreshFromTheDefaultState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Open");
    c->AddState("Hidden");
    c->AddState("Shown");
    // Without a second argument, When waits for the bool to be true.
    c->AddTransition("Hidden", "Shown").When("Open");
    auto& a = Make(c);
    a.SetBool("Open", true);
    platform.Frames(1);
    ASSERT_EQ(a.currentState(), "Shown");
    // No frame runs between off and on, so the reset has to come from the switch itself. The
    // parameter must be cleared too, or the animator would leave Hidden again on its next step.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(a.currentState(), "Hidden");
    EXPECT_FALSE(a.GetBool("Open"));
}

TEST_F(AnimatorFixture, GameTimeStandsStillAtTimeScaleZeroUnlessTheControllerRunsOnRealTime) {
    AnimationClip fade = AnimationClip{}.GroupAlpha("", {{0, 0}, {1, 1}});
    auto gameTime = std::make_shared<AnimatorController>();
    gameTime->AddState("Fade", fade);
    // Copies the controller itself and not just the pointer, so that setting unscaledTime below
    // leaves the game-time one unchanged.
    auto realTime = std::make_shared<AnimatorController>(*gameTime);
    realTime->unscaledTime = true;

    auto& fader = GameObject::Create("Fader");
    auto& faderGroup = fader.AddComponent<CanvasGroup>();
    fader.AddComponent<Animator>().controller = realTime;
    auto& group = go.AddComponent<CanvasGroup>();
    Make(gameTime);

    // Game time stops before the first frame, so that fade stays at 0. Four real steps of 0.125 s
    // carry the other to 0.5.
    Time::setTimeScale(0);
    platform.Frames(4);
    EXPECT_FLOAT_EQ(faderGroup.alpha, 0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(AnimatorFixture, AnEventThatSwitchesStatesEndsThePassWithoutHarm) {
    class Jumper : public Behaviour {
    public:
        Jumper() {
            // Switches the state from inside an event call, while the animator is still working
            // through A's events.
            Expose("Jump", [this] { GetComponent<Animator>()->Play("B"); });
            Expose("Hide", [this] { gameObject().SetActive(false); });
        }
    };
    go.AddComponent<Jumper>();
    auto c = std::make_shared<AnimatorController>();
    // Both events are due at 0.125 s. Jump was added first, and its switch must keep Pop from
    // being called.
    c->AddState("A", AnimationClip{}.AddEvent(0.125f, "Jump").AddEvent(0.125f, "Pop"));
    // Position moves 8 units in one second, so x grows by 1 with each 0.125 s frame and shows how
    // far B was sampled.
    c->AddState("B", AnimationClip{}.AddEvent(0.25f, "Hide").Position("", {{0, {0, 0, 0}}, {1, {8, 0, 0}}}));
    auto& a = Make(c);
    platform.Frames(1);
    EXPECT_EQ(a.currentState(), "B");
    EXPECT_EQ(probe.pops, 0);  // the jump ended A's pass
    platform.Frames(3);
    EXPECT_FALSE(go.activeSelf());
    // B begins at 0 in frame 1, and frame 2 samples it at 0.125 s, where x is 1. Frame 3 reaches
    // 0.25 s and runs Hide before the pose is applied; otherwise x would be 2.
    EXPECT_FLOAT_EQ(go.transform().localPosition.x, 1);  // not sampled after it was hidden at 0.25 s
}
