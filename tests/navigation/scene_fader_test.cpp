// Tests of the scene fader.
#include <gtest/gtest.h>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/coroutine_util.h"
#include "navigation/scene_fader.h"
#include "navigation/scene_loader.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A fader with a bare panel; scenes "A" and "Menu" each carry their own copy of it, as every
// scene that can be started alone does.
struct FaderFixture : support::EngineFixture, ::testing::Test {
    std::vector<std::pair<std::string, double>> loads;  // scene, real time of the load

    // The panel starts switched off, so an active panel means that a fade has begun. The object's
    // name is a parameter so that a test can tell the copy in "Menu" from the first fader.
    static void BuildFader(const std::string& name) {
        auto& go = GameObject::Create(name);
        auto& panel = GameObject::Create("FadePanel", &go.transform());
        panel.SetActive(false);
        go.AddComponent<SceneFader>().fadePanel = panel;
    }

    FaderFixture() {
        engine.registry().Register("A", [](Scene&) { BuildFader("SceneFader"); });
        engine.registry().Register("Menu", [](Scene&) { BuildFader("SceneFaderCopy"); });
        engine.registry().Register("Plain", [](Scene&) {});
        engine.sceneLoaded().AddListener([this](Scene& s) { loads.push_back({s.name(), engine.time().realtime}); });
        engine.Boot("A");
        // Drops the load of "A" that came from booting.
        loads.clear();
    }

    // Find passes over inactive objects, so finding the panel means that it is showing.
    bool PanelActive() { return GameObject::Find("FadePanel") != nullptr; }
};

// Notes the real time at which the wait it started ended.
class RealWaitProbe : public Behaviour {
public:
    // Stays at -1 until the wait is over; real times are not negative, so a value below zero means
    // still waiting.
    double endedAt = -1;
    Routine Wait(float seconds) {
        co_await StartCoroutine(CoroutineUtil::WaitForRealSeconds(seconds));
        endedAt = Engine::current().time().realtime;
    }
};

// Has no behaviour of its own and only serves as the owner of a coroutine.
class LoaderProbe : public Behaviour {};

}  // namespace

TEST_F(FaderFixture, LoadLevelCoversAtOnceLoadsAfterOneSecondAndUncoversAfterAnother0_7) {
    // The second round stops the game clock; the same times must hold, so the fade has to count
    // real time.
    for (float timeScale : {1.0f, 0.0f}) {
        Time::setTimeScale(timeScale);
        loads.clear();
        const double start = engine.time().realtime;
        // Runs on to a moment counted from the start. It takes the real time already passed into
        // account, so the rounding of single steps to whole frames does not add up.
        auto until = [&](double t) { platform.Seconds(static_cast<float>(start + t - engine.time().realtime)); };
        SceneFader::instance()->LoadLevel("Menu");
        EXPECT_TRUE(PanelActive()) << timeScale;
        until(0.98);
        EXPECT_TRUE(loads.empty()) << timeScale;
        until(1.02);
        ASSERT_EQ(loads.size(), 1u) << timeScale;
        EXPECT_EQ(loads[0].first, "Menu");
        EXPECT_NEAR(loads[0].second - start, 1.0, 1.5 / 60);
        // The cover lifts 0.7 seconds after the load at 1.0, so the two checks lie on either side
        // of 1.7.
        until(1.68);
        EXPECT_TRUE(PanelActive()) << timeScale;
        until(1.72);
        EXPECT_FALSE(PanelActive()) << timeScale;
        // Back to "A" for the next round.
        SceneFader::instance()->LoadLevel("A");
        platform.Seconds(2);
    }
    Time::setTimeScale(1);
}

TEST_F(FaderFixture, ACopyArrivingWithALaterSceneLeavesExactlyTheFirstFader) {
    SceneFader* first = SceneFader::instance();
    // Loading "Menu" builds a second fader, which has to give way while the first one is in the
    // middle of its sequence.
    first->LoadLevel("Menu");
    platform.Seconds(2);
    EXPECT_EQ(SceneFader::instance(), first);
    EXPECT_EQ(FindObjectsOfType<SceneFader>().size(), 1u);
    EXPECT_EQ(GameObject::Find("SceneFaderCopy"), nullptr);
    EXPECT_FALSE(PanelActive());  // the first fader finished its sequence across the load
}

TEST_F(FaderFixture, ASecondRequestDuringAFadeRunsAlongsideAndLoadsInItsTurn) {
    SceneFader::instance()->LoadLevel("Menu");
    platform.Seconds(0.5f);
    SceneFader::instance()->LoadLevel("A");
    // The second request came at 0.5 and loads at 1.5 seconds, half a second after the first. Its
    // cover lifts at about 2.2, well before these steps end at 3.0.
    platform.Seconds(2.5f);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].first, "Menu");
    EXPECT_EQ(loads[1].first, "A");
    EXPECT_NEAR(loads[1].second - loads[0].second, 0.5, 1.5 / 60);
    EXPECT_FALSE(PanelActive());
}

TEST_F(FaderFixture, WaitForRealSecondsIgnoresTheTimeScale) {
    Time::setTimeScale(0);
    auto& probe = GameObject::Create("Probe").AddComponent<RealWaitProbe>();
    const double start = engine.time().realtime;
    probe.StartCoroutine(probe.Wait(0.5f));
    // With the game clock stopped, a wait on game time would never end; this one must still be
    // open at 0.45 and over by 0.55 seconds.
    platform.Seconds(0.45f);
    EXPECT_LT(probe.endedAt, 0);
    platform.Seconds(0.1f);
    EXPECT_NEAR(probe.endedAt - start, 0.5, 1.5 / 60);
    Time::setTimeScale(1);
}

TEST_F(FaderFixture, LoadSceneAsyncWithNoNameEndsAtOnceAndOtherwiseLoadsAndYieldsOnce) {
    auto& probe = GameObject::Create("Probe").AddComponent<LoaderProbe>();
    Coroutine none = probe.StartCoroutine(SceneLoader::LoadSceneAsync(""));
    // Checked before any frame runs, so the routine must have finished inside StartCoroutine.
    EXPECT_TRUE(none.finished());
    platform.Frames(2);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

    auto& keeper = GameObject::Create("Keeper");
    // The load replaces the scene while the coroutine is still running, and a coroutine lives with
    // its object. The owner must survive the change for the routine to reach its end.
    DontDestroyOnLoad(keeper);
    auto& persistent = keeper.AddComponent<LoaderProbe>();
    Coroutine load = persistent.StartCoroutine(SceneLoader::LoadSceneAsync("Plain"));
    EXPECT_FALSE(load.finished());
    // The first frame brings the load and the second lets the routine finish, which is the single
    // yield after it.
    platform.Frames(1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, "Plain");
    platform.Frames(1);
    EXPECT_TRUE(load.finished());
}
