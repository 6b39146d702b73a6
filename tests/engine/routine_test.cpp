// Tests of routines, invokes and messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;

namespace {

class Waiter : public Behaviour {
public:
    Waiter() {
        // Invoke, SendMessage and StartCoroutine find their targets by the names given here. The
        // named routine is started without arguments, so its wait is fixed at 0.2 s.
        Expose("Tick", [this] { ++ticks; });
        ExposeRoutine("Named", [this] { return Wait(0.2f); });
    }
    int ticks = 0;
    int stepsDone = 0;
    // Shared with the test so that it stays readable after this behaviour is gone.
    std::shared_ptr<int> resumed = std::make_shared<int>(0);

    Routine Wait(float seconds) {
        co_await WaitForSeconds{seconds};
        ++stepsDone;
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        ++stepsDone;
    }
    Routine Forever() {
        // The routine holds its own share of the counter, so counting does not go through `this`.
        // It counts after the wait, so the number equals the resumes.
        auto counter = resumed;
        for (;;) {
            co_await NextFrame{};
            ++*counter;
        }
    }
    Routine Outer() {
        // Awaiting the started routine holds this one back until the inner one ends. The inner
        // adds 1 and this adds 10, so 11 shows that both finished.
        co_await StartCoroutine(Wait(0.3f));
        stepsDone += 10;
    }
    Routine Instant() {
        co_await WaitForSeconds{0};
        ++stepsDone;
    }
};

struct World {
    Engine engine;
    HeadlessPlatform platform{engine, 0.1f};
    Waiter* waiter = nullptr;
    World() {
        waiter = &GameObject::Create("W").AddComponent<Waiter>();
    }
};

}  // namespace

TEST(Routines, GameTimeWaitsStandStillAtTimeScaleZeroRealtimeWaitsDoNot) {
    World w;
    w.waiter->StartCoroutine(w.waiter->Wait(0.25f));
    w.waiter->StartCoroutine(w.waiter->WaitReal(0.25f));
    Time::setTimeScale(0);
    // Five frames are 0.5 s of real time, past the 0.25 s wait, but no game time passes. The three
    // frames at scale 1 then bring 0.3 s of it.
    w.platform.Frames(5);
    EXPECT_EQ(w.waiter->stepsDone, 1);  // only the real-time wait
    Time::setTimeScale(1);
    w.platform.Frames(3);
    EXPECT_EQ(w.waiter->stepsDone, 2);
}

TEST(Routines, AZeroWaitNeverEndsInTheFrameItBegan) {
    World w;
    w.waiter->StartCoroutine(w.waiter->Instant());
    EXPECT_EQ(w.waiter->stepsDone, 0);
    w.platform.Frames(1);
    EXPECT_EQ(w.waiter->stepsDone, 1);
}

TEST(Routines, AwaitingAStartedRoutineWaitsForItsEnd) {
    World w;
    w.waiter->StartCoroutine(w.waiter->Outer());
    w.platform.Frames(2);
    EXPECT_EQ(w.waiter->stepsDone, 0);
    // The checks fall at 0.2 s and 0.4 s, clear of the inner wait's 0.3 s, where rounding in the
    // summed steps could decide the frame.
    w.platform.Frames(2);
    EXPECT_EQ(w.waiter->stepsDone, 11);
}

TEST(Routines, StartByNameAndStopByNameOrAll) {
    World w;
    LogRecorder rec;
    w.waiter->StartCoroutine("Named");
    // An unknown name logs one error and starts nothing.
    w.waiter->StartCoroutine("NoSuchRoutine");
    EXPECT_EQ(rec.CountLevel(LogLevel::Error), 1);
    w.waiter->StopCoroutine("Named");
    w.platform.Frames(5);
    EXPECT_EQ(w.waiter->stepsDone, 0);

    w.waiter->StartCoroutine(w.waiter->Wait(0.1f));
    w.waiter->StartCoroutine(w.waiter->Wait(0.1f));
    w.waiter->StopAllCoroutines();
    w.platform.Frames(5);
    EXPECT_EQ(w.waiter->stepsDone, 0);
}

TEST(Routines, RoutinesOfDestroyedOrDeactivatedObjectsAreNeverResumed) {
    struct Case {
        const char* name;
        void (*end)(GameObject&);
        // The expected count after two frames before the end and three after it; a routine still
        // running would reach 5. Destroying allows one more resume, while deactivating the object
        // or its parent stops the routine at once.
        int lastResume;  // a destroyed object still runs the rest of its frame
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& go) { Destroy(go); }, 3},
        {"deactivated", [](GameObject& go) { go.SetActive(false); }, 2},
        {"parent deactivated", [](GameObject& go) { go.transform().parent()->gameObject().SetActive(false); }, 2},
        {"behaviour destroyed", [](GameObject& go) { Destroy(*go.GetComponent<Waiter>()); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
            HeadlessPlatform p(e);
        auto& parent = GameObject::Create("Parent");
        auto& go = GameObject::Create("W", &parent.transform());
        auto& w = go.AddComponent<Waiter>();
        auto resumed = w.resumed;
        w.StartCoroutine(w.Forever());
        p.Frames(2);
        EXPECT_EQ(*resumed, 2);
        c.end(go);
        p.Frames(3);
        EXPECT_EQ(*resumed, c.lastResume);
    }
}

TEST(Invokes, ByNameOnceRepeatingAndCancelled) {
    World w;
    w.platform.SetStep(0.01f);
    w.waiter->Invoke("Tick", 0.05f);
    w.platform.Frames(4);
    // Checked at 0.04 s and again at 0.06 s, one step to either side of the due time.
    EXPECT_EQ(w.waiter->ticks, 0);
    EXPECT_TRUE(w.waiter->IsInvoking("Tick"));
    w.platform.Frames(2);
    EXPECT_EQ(w.waiter->ticks, 1);
    EXPECT_FALSE(w.waiter->IsInvoking());

    w.waiter->ticks = 0;
    // Half a step off the frame times, so that no call sits on a frame boundary.
    w.waiter->InvokeRepeating("Tick", 0.005f, 0.01f);
    // The calls fall at 0.005, 0.015 and so on up to 0.995 s, which makes 100 within the second.
    w.platform.Frames(100);
    EXPECT_EQ(w.waiter->ticks, 100);
    w.waiter->CancelInvoke("Tick");
    w.platform.Frames(10);
    EXPECT_EQ(w.waiter->ticks, 100);
    EXPECT_FALSE(w.waiter->IsInvoking());
}

TEST(Invokes, RepeatingFasterThanTheFrameCatchesUp) {
    World w;
    w.platform.SetStep(0.05f);
    w.waiter->InvokeRepeating("Tick", 0, 0.01f);
    w.platform.Frames(20);  // one second
    // Each 0.05 s frame covers five calls due 0.01 s apart and makes them all. The tolerance is
    // one frame's worth, for calls that sit on a boundary.
    EXPECT_NEAR(w.waiter->ticks, 100, 5);
    w.waiter->CancelInvoke();
    int before = w.waiter->ticks;
    w.platform.Frames(5);
    EXPECT_EQ(w.waiter->ticks, before);
}

TEST(Invokes, SendMessageReachesEveryReceiverAndIsSilentWithoutOne) {
    World w;
    auto& second = w.waiter->gameObject().AddComponent<Waiter>();
    LogRecorder rec;
    w.waiter->gameObject().SendMessage("Tick");
    // Unlike starting a routine by an unknown name, a message without a receiver logs nothing.
    w.waiter->gameObject().SendMessage("Nobody");
    EXPECT_EQ(w.waiter->ticks, 1);
    EXPECT_EQ(second.ticks, 1);
    EXPECT_EQ(rec.lines().size(), 0u);
}

TEST(Time, DeltaIsClampedAndScaledWhileUnscaledTimeRuns) {
    Engine e;
    HeadlessPlatform p(e, 1.0f);
    p.Frames(1);
    // The 1 s step exceeds the maximum, so the delta is cut to it. The later 0.1 s step stays
    // below the maximum and is only halved by the scale: 0.05 s scaled, 0.1 s unscaled.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    Time::setTimeScale(0.5f);
    p.SetStep(0.1f);
    p.Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
}
