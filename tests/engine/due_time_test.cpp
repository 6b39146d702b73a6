// When the engine next has work: timers, routines, animations, starts and the time slept in between.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {

// Asks the engine how long it can wait before it has to run a frame, and checks the answer for
// timers, coroutines, delayed destruction, animations, particles and behaviours that have not
// started. An answer of 0 means that the next frame has work, and kNothingDue that nothing is
// waiting. The fixture runs one frame first, so a test begins with a quiet engine, starts some
// work and looks at the answer before and after it ends. One test uses the answer as a main loop
// would, passing the time idle and then running a single frame.
constexpr float kStep = 1.0f / 60.0f;

class Timed : public Behaviour {
public:
    Timed() { Expose("Ring", [this] { ++rings; rangAt = Time::time(); }); }
    int rings = 0;
    float rangAt = -1;
    // The parameter is copied into the coroutine's frame and outlives the call, but this is only a
    // pointer, so the behaviour must live until the wait is over.
    Routine After(float seconds) { co_await WaitForSeconds{seconds}; ++rings; }
    Routine AfterReal(float seconds) { co_await WaitForSecondsRealtime{seconds}; ++rings; }
    // Has no end of its own. Until it is stopped it keeps the engine due in every frame.
    Routine EveryFrame() {
        for (;;) co_await NextFrame{};
    }
};

struct DueTime : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine, kStep};
    Timed& timed = GameObject::Create("Timed").AddComponent<Timed>();
    // The first frame starts the behaviour; nothing is due after it.
    DueTime() { platform.Frames(1); }
};

TEST_F(DueTime, NothingIsDueOnAStillWorldAndABehaviourThatHasNotStartedIsDueAtOnce) {
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
    GameObject::Create("Late").AddComponent<Timed>();
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "its Start runs in the next frame";
    platform.Frames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
    SceneManager::LoadScene("");
}

TEST_F(DueTime, TimersAndWaitsSayWhenTheyAreDue) {
    struct Case {
        const char* what;
        std::function<void()> start;
        float timeScale;
        // Given in real seconds. At half speed a game-time wait of 0.5 s takes 1.0, and at scale 0
        // it never comes due.
        double due;
    };
    const Case cases[] = {
        {"an invoke in 0.5 s", [&] { timed.Invoke("Ring", 0.5f); }, 1, 0.5},
        {"an invoke at half speed", [&] { timed.Invoke("Ring", 0.5f); }, 0.5f, 1.0},
        {"an invoke while game time stands", [&] { timed.Invoke("Ring", 0.5f); }, 0, Engine::kNothingDue},
        {"a repeating invoke", [&] { timed.InvokeRepeating("Ring", 0.25f, 1); }, 1, 0.25},
        {"a routine waiting 0.75 s", [&] { timed.StartCoroutine(timed.After(0.75f)); }, 1, 0.75},
        {"a real-time wait while game time stands", [&] { timed.StartCoroutine(timed.AfterReal(0.3f)); }, 0, 0.3},
        {"a routine waiting for the next frame", [&] { timed.StartCoroutine(timed.EveryFrame()); }, 1, 0},
        {"a destroy in 2 s", [&] { Destroy(GameObject::Create("Doomed"), 2); }, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::setTimeScale(c.timeScale);
        c.start();
        // The marker for nothing due is compared exactly; a real waiting time gets a small
        // tolerance.
        if (c.due == Engine::kNothingDue)
            EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
        else
            EXPECT_NEAR(engine.SecondsUntilDue(), c.due, 1e-6);
        // Clears what the case started so that it cannot answer for the next one. The delayed
        // destroy is not cancelled, which is why 2.5 s of frames follow: they outlast its 2 s.
        timed.CancelInvoke();
        timed.StopAllCoroutines();
        // Has to come before those frames, since game-time waits would not move at scale 0.
        Time::setTimeScale(1);
        platform.Seconds(2.5f);
        EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
    }
}

TEST_F(DueTime, TimeSleptThroughFiresTheTimerInTheFrameThatWakesOnItsDueTime) {
    timed.Invoke("Ring", 0.5f);
    const float start = Time::time();
    const int frames = Time::frameCount();
    const double due = engine.SecondsUntilDue();
    // A loop that sleeps until the due time: the sleep less one step passes idle, then one frame.
    engine.PassIdleTime(due - kStep);
    // Idle time moves the clocks but fires nothing. The timer waits for the frame that follows,
    // now one step away.
    EXPECT_EQ(timed.rings, 0);
    EXPECT_NEAR(engine.SecondsUntilDue(), kStep, 1e-6);
    engine.Frame(kStep);
    EXPECT_EQ(timed.rings, 1);
    // The slept 0.5 s less 1/60 s and the frame's own 1/60 s add up to the full delay.
    EXPECT_NEAR(timed.rangAt - start, 0.5f, 1e-5);
    EXPECT_EQ(Time::frameCount(), frames + 1) << "no frames ran while it slept";
    EXPECT_NEAR(Time::realtimeSinceStartup(), start + 0.5f, 1e-5);
}

TEST_F(DueTime, AnAnimationIsDueWhilePlayingAndNotOnceItHoldsItsLastPose) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Go");
    controller->AddState("Idle");
    controller->AddState("Grow", AnimationClip{}.Scale("", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}}));
    // Built in a lambda called on the spot, because loop is a plain field that is assigned in a
    // statement of its own.
    controller->AddState("Pulse", [] {
        AnimationClip clip;
        clip.loop = true;
        clip.Scale("", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}});
        return clip;
    }());
    controller->AddAnyStateTransition("Grow").When("Go");
    auto& animator = GameObject::Create("Sprite").AddComponent<Animator>();
    animator.controller = controller;
    platform.Frames(2);
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue) << "an empty idle state moves nothing";

    animator.SetTrigger("Go");
    platform.Frames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "growing";
    // Still short of the clip's 0.5 s, even with the frame already run. The 0.2 s further on take
    // it past the end.
    platform.Seconds(0.4f);
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "still growing";
    platform.Seconds(0.2f);
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue) << "grown";

    // Pulse has no transition leading to it, so it is entered by name.
    animator.Play("Pulse");
    platform.Seconds(3);
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "a looping clip never ends";
    animator.set_enabled(false);
    // Switching the animator off counts at once, with no frame in between.
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
}

TEST_F(DueTime, ParticlesInTheAirAreDue) {
    auto& burst = GameObject::Create("Sparkles").AddComponent<ParticleSystem>();
    platform.Frames(1);
    // Gives a quiet start, whatever the system did in its first frame.
    burst.Stop();
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
    burst.startLifetime = 0.5f;
    burst.Play();
    platform.Frames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), 0);
    // Longer than the 0.5 s lifetime set above, so the burst has died out and needs no more
    // frames.
    platform.Seconds(0.6f);
    EXPECT_EQ(engine.SecondsUntilDue(), Engine::kNothingDue);
}

}  // namespace
