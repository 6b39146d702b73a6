// Tests of the life cycle and the frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;

namespace {

// Writes every hook it sees into a shared journal.
class Journal : public Behaviour {
public:
    // Points to a vector owned by the test, which must outlive the hooks that write to it. While
    // it is null the hooks write nothing, so a test can add a Journal merely as a component to
    // look for.
    std::vector<std::string>* log = nullptr;
    std::string label;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Label "a" and hook "Awake" give the entry "a.Awake".
    void Note(const std::string& what) {
        if (log) log->push_back(label + "." + what);
    }
};

// Inside a scene build, Awake waits until the build is done, so the journal is set in time.
Journal& AddJournal(GameObject& go, const std::string& label, std::vector<std::string>* log) {
    auto& j = go.AddComponent<Journal>();
    // Both fields are set only once AddComponent has returned; a hook that ran inside that call
    // would find log null and leave no entry.
    j.log = log;
    j.label = label;
    return j;
}

// Leaves one entry from each stage of a frame. The hooks write through log without a null check,
// so it must be set before the first frame runs.
class FrameOrderProbe : public Behaviour {
public:
    FrameOrderProbe() {
        // Invoke finds the callback by this name, so the string must match the one in Begin.
        Expose("Invoked", [this] { log->push_back("invoke"); });
    }
    std::vector<std::string>* log = nullptr;

    // Call it between frames, so that the invoke and both routines come due in the same next
    // frame. Even a delay of 0 waits for the invoke stage, which follows Update.
    void Begin() {
        Invoke("Invoked", 0);
        StartCoroutine(NextFrameRoutine());
        StartCoroutine(EndOfFrameRoutine());
    }

protected:
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }

private:
    Routine NextFrameRoutine() {
        // The wait is the first step, so the entry marks the moment the routine resumes: after the
        // invokes and before LateUpdate.
        co_await NextFrame{};
        log->push_back("routine");
    }
    Routine EndOfFrameRoutine() {
        co_await EndOfFrame{};
        log->push_back("end-of-frame");
    }
};

}  // namespace

TEST(Lifecycle, StartRunsAfterEveryAwakeOfTheSceneBuildAndBeforeTheFirstUpdate) {
    std::vector<std::string> log;
    Engine e;
    e.registry().Register("S", [&](Scene&) {
        auto& a = GameObject::Create("A");
        AddJournal(a, "a", &log);
        // B is a child of A and is created after it, so the parent's entries are expected first.
        auto& b = GameObject::Create("B", &a.transform());
        AddJournal(b, "b", &log);
    });
    // Boot builds the scene and runs Awake and OnEnable one object at a time, but no Start yet.
    e.Boot("S");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    log.clear();
    // The frame goes stage by stage over all objects: both Starts, then both Updates, then both
    // LateUpdates.
    HeadlessPlatform(e).Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                             "b.LateUpdate"}));
}

TEST(Lifecycle, FrameRunsUpdateInvokesRoutinesLateUpdateThenEndOfFrame) {
    std::vector<std::string> log;
    Engine e;
    auto& probe = GameObject::Create("P").AddComponent<FrameOrderProbe>();
    probe.log = &log;
    HeadlessPlatform p(e);
    // This frame runs before Begin, so the invoke and routines start between two frames. Its own
    // "update" and "late" entries are cleared below.
    p.Frames(1);
    probe.Begin();
    log.clear();
    p.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "invoke", "routine", "late", "end-of-frame"}));
}

TEST(Lifecycle, DeactivatingCallsOnDisableOnTheSubtreeAndStopsUpdates) {
    std::vector<std::string> log;
    Engine e;
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    AddJournal(child, "c", &log);
    HeadlessPlatform p(e);
    p.Frames(1);
    log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true while its parent is inactive, which is why activating the
    // parent alone brings the child back.
    EXPECT_TRUE(child.activeSelf());
    p.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    log.clear();
    parent.SetActive(true);
    p.Frames(1);
    // Enabling again repeats OnEnable but neither Awake nor Start.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, DestroyedObjectAnswersUntilTheEndOfTheFrameThenRefsReadNull) {
    Engine e;
    auto& go = GameObject::Create("Doomed");
    auto& j = go.AddComponent<Journal>();
    // After the frame the plain references go and j no longer refer to live objects, so only the
    // Refs may be asked.
    Ref<GameObject> ref(&go);
    Ref<Journal> jref(&j);
    Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->name, "Doomed");
    HeadlessPlatform(e).Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(jref);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Engine e;
    Ref<GameObject> ref(&GameObject::Create("Later"));
    Destroy(*ref, 0.5f);
    HeadlessPlatform p(e, 0.1f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay; two more make 0.6 s, past it. The
    // fifth frame is not checked, because rounding in the float sum could put it on either side of
    // 0.5.
    p.Frames(4);
    EXPECT_TRUE(ref);
    p.Frames(2);
    EXPECT_FALSE(ref);
}

TEST(Refs, CompareByIdentityAndCastToTheirKind) {
    Engine e;
    auto& a = GameObject::Create("A");
    // Both objects have the same name, so a comparison by name would wrongly find them equal.
    auto& b = GameObject::Create("A");
    auto& j = a.AddComponent<Journal>();
    Ref<GameObject> ra(&a), ra2(&a), rb(&b), none;
    EXPECT_EQ(ra, ra2);
    EXPECT_NE(ra, rb);
    EXPECT_FALSE(none);
    Ref<Behaviour> asBehaviour(&j);
    // The round trip through the base type must give back the same address.
    EXPECT_EQ(asBehaviour.As<Journal>().get(), &j);
}

namespace {

// The usual persistent singleton: the first one lives on, a later copy removes its own object.
class Keeper : public Behaviour {
public:
    // Static, so it is shared by every Engine in the process and outlives each of them. As a Ref
    // it reads null once its Keeper is destroyed.
    static inline Ref<Keeper> instance;
    int value = 0;

protected:
    void Awake() override {
        // An empty or dead instance lets the newcomer take over; only a different living Keeper
        // makes it a duplicate.
        if (instance && instance.get() != this) {
            // The object lives until the end of the frame, so the early return is what keeps the
            // duplicate from replacing instance.
            Destroy(gameObject());
            return;
        }
        instance = Ref<Keeper>(this);
        DontDestroyOnLoad(gameObject());
    }
};

}  // namespace

TEST(Lifecycle, PersistentSingletonSurvivesLoadsAndItsDuplicateRemovesItself) {
    Engine e;
    e.registry().Register("First", [](Scene&) { GameObject::Create("Keeper").AddComponent<Keeper>().value = 1; });
    e.registry().Register("Second", [](Scene&) {
        GameObject::Create("Keeper").AddComponent<Keeper>().value = 2;
        GameObject::Create("Other");
    });
    e.Boot("First");
    HeadlessPlatform p(e);
    p.Frames(1);
    // 42 is neither scene's value, so finding it later proves that the first Keeper survived
    // rather than being rebuilt.
    Keeper::instance->value = 42;
    Ref<Keeper> live = Keeper::instance;
    SceneManager::LoadScene("Second");
    // The frames let the load happen and the duplicate's removal reach the end of its frame.
    p.Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    ASSERT_TRUE(live);
    EXPECT_EQ(Keeper::instance, live);
    EXPECT_EQ(live->value, 42);
    int keepers = 0;
    for (auto* c : FindObjectsOfType<Keeper>()) keepers += c != nullptr;
    EXPECT_EQ(keepers, 1);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    // Leaves the static empty for whatever test runs next in this process.
    Keeper::instance = {};
}

TEST(Scenes, UnknownSceneLogsAnErrorAndStays) {
    Engine e;
    e.registry().Register("Here", [](Scene&) { GameObject::Create("Thing"); });
    e.Boot("Here");
    // Made before the load is requested, so that it is there to record the error.
    LogRecorder rec;
    SceneManager::LoadScene("Nowhere");
    // As many frames as the successful load above is given, so a late switch would show too.
    HeadlessPlatform(e).Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Here");
    EXPECT_NE(GameObject::Find("Thing"), nullptr);
    EXPECT_TRUE(rec.Contains("Scene 'Nowhere' cannot be loaded: no scene of that name is registered in the app"));
}

TEST(Lifecycle, SystemsRunByOrderThenByArrival) {
    Engine e;
    std::string seen;
    e.AddEarlySystem([&] { seen += "ui "; });
    e.AddEarlySystem([&] { seen += "overlay "; }, Engine::kOverlayOrder);
    // Added before "anim" and "audio" yet expected after them, because its order value outranks
    // arrival. Those two share the default order and keep the order they were added in.
    e.AddLateSystem([&] { seen += "layout "; }, Engine::kLayoutOrder);
    e.AddLateSystem([&] { seen += "anim "; });
    e.AddLateSystem([&] { seen += "audio "; });
    HeadlessPlatform(e).Frames(1);
    EXPECT_EQ(seen, "overlay ui anim audio layout ");
}
