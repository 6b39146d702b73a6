// The screen's handlers: next and previous, reset with and without asking, pencils, speech, leaving.
#include <gtest/gtest.h>

#include "tracing/data_manager.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// GoogleTest creates a new Screen for each test, so every test begins with its own engine fixture
// and freshly registered scenes.
struct Screen : TracingFixture, ::testing::Test {
    UIEvents& events() { return *UIEvents::instance(); }
    Dialog& confirm() { return *GameObject::Find("ResetConfirmDialog")->GetComponent<Dialog>(); }
    int selected() { return ShapesManager::Shape::selectedShapeID(); }

    // Traces the whole fixture letter F.
    void TraceF() {
        Press(OnArc(0, 0));
        // Small steps follow the arc round to 320 of 360 degrees, about 0.89 of the turn. That is
        // enough: the stroke completes without the pointer reaching the end.
        for (float degrees : {50.f, 95.f, 140.f, 200.f, 260.f, 320.f}) Move(OnArc(0, degrees));
        Release();
        // The drag goes from 1.5 down to -1.1, 2.6 of the line's 3 units. The dot gets no press of
        // its own: (0, -1.1) already lies in its start circle, and the extra frame passes with the
        // pointer still down.
        Press(StartOf(1));
        Move({0, 0});
        Move({0, -1.1f});
        platform.Frames(1);
        Release();
    }
};

TEST_F(Screen, NextAndPrevious) {
    // `from` and `to` are catalogue indices. Next is refused while the successor is locked, but
    // previous ignores locks: 2 goes to 1 with nothing unlocked. At the ends, previous on 0 plays
    // the locked sound, and next on 2 opens the album with the selection unchanged.
    struct Case {
        int from;
        bool successorUnlocked;
        bool next;  // else previous
        int to;
        bool locked;  // only the locked sound
        bool album;
    } cases[] = {
        {0, false, true, 0, true, false},  {0, true, true, 1, false, false}, {1, true, true, 2, false, false},
        {2, false, true, 2, false, true},  {0, false, false, 0, true, false}, {2, false, false, 1, false, false},
        {1, false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        // Each row must start without unlocks saved by an earlier one; otherwise the unlock from
        // the second row could open the way in a later row that expects a lock.
        PlayerPrefs::DeleteAll();
        if (c.successorUnlocked) DataManager::SaveShapeLockedStatus(c.from + 1, false);
        Open(c.from);
        // This reference turns false once the letter is destroyed, which is how the check below
        // tells a rebuilt letter from the one that stayed.
        Ref<Shape> before(letter());
        if (c.next)
            events().NextClickEvent();
        else
            events().PreviousClickEvent();
        platform.Frames(2);
        std::string what = std::to_string(c.from) + (c.next ? " next" : " previous");
        EXPECT_EQ(selected(), c.to) << what;
        EXPECT_EQ(OneShots(), c.locked ? std::vector<std::string>{"locked"} : std::vector<std::string>{}) << what;
        if (c.album) {
            EXPECT_EQ(SceneManager::activeSceneName(), "Album") << what;
            EXPECT_EQ(ShapesManager::instance(), nullptr) << "the album starts with a fresh catalogue";
            continue;
        }
        EXPECT_EQ(SceneManager::activeSceneName(), "Tracing") << what;
        EXPECT_EQ(static_cast<bool>(before), c.to == c.from) << what << ": a move builds the letter anew";
        EXPECT_EQ(game().shapeOrder->text, std::to_string(c.to + 1) + "/3") << what;
        // The group trails the selection by one, so letter 0 expects -1, also when the move was
        // refused.
        EXPECT_EQ(ShapesManager::instance()->lastSelectedGroup, c.to - 1) << what;
    }
}

TEST_F(Screen, MovingOnFromADoneLetterShowsTheNextFresh) {
    Open(0);
    // Finishing F also unlocks letter 1, without which the next click would be refused.
    TraceF();
    ASSERT_TRUE(letter().completed);
    audio().Clear();
    events().NextClickEvent();
    platform.Frames(2);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(letter().gameObject().name, "I-Test");
    EXPECT_FALSE(game().winDialog->visible);
    EXPECT_FALSE(game().winEffect->gameObject().activeSelf());
    EXPECT_FALSE(AnimatorOf("NextButton").GetBool("Select"));
    EXPECT_FALSE(AnimatorOf("Area").GetBool("Running"));
    EXPECT_TRUE(game().timer->counting());
    EXPECT_EQ(audio().Started(), (std::vector<std::string>{"spell-I"})) << "the new letter is spoken";
    // The old letter must be gone, not merely hidden behind the new one.
    EXPECT_EQ(FindObjectsOfType<Shape>().size(), 1u);
}

TEST_F(Screen, ResettingADoneLetterAsksNothingAndKeepsTheSavedStars) {
    Open(0);
    TraceF();
    ASSERT_TRUE(letter().completed);
    // The letter is complete, so the reset takes effect at once and the confirm box stays closed.
    events().ResetShape();
    EXPECT_FALSE(confirm().visible);
    EXPECT_FALSE(letter().completed);
    EXPECT_EQ(letter().GetCurrentPathIndex(), 0);
    EXPECT_FALSE(game().winDialog->visible);
    EXPECT_FALSE(AnimatorOf("F-Test").GetBool("Completed"));
    EXPECT_TRUE(game().timer->counting());
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-huruf0-Stars"), 3);
    EXPECT_FALSE(DataManager::IsShapeLocked(1));
    EXPECT_TRUE(stroke(0).transform().Find("Start")->gameObject().GetComponent<Collider2D>()->enabled());

    // The two waits bracket the delay: at 1.9 s the hint must still be off, at 2.1 s it must be
    // on.
    platform.Seconds(1.9f);
    EXPECT_FALSE(AnimatorOf("F-Test").GetBool("F-1-2")) << "the hint waits 2 s after a reset";
    platform.Seconds(0.2f);
    EXPECT_TRUE(AnimatorOf("F-Test").GetBool("F-1-2"));
    // A full stroke drains in 51 steps, so 60 frames leave room to spare.
    platform.Frames(60);
    EXPECT_EQ(fill(0), 0) << "every stroke drained";
    EXPECT_EQ(fill(2), 0);

    // And it can be traced again.
    TraceF();
    EXPECT_TRUE(letter().completed);
}

TEST_F(Screen, ResettingALetterInProgressAsksFirst) {
    struct Case {
        const char* button;
        const char* logLine;
        bool reset;
    } cases[] = {
        {"NoButton", "Reset Confirm Dialog : No button clicked", false},
        {"YesButton", "Reset Confirm Dialog : Yes button clicked", true},
    };
    for (const Case& c : cases) {
        // Opening again gives the second button a new letter, untouched by the first round.
        Open(0);
        Press(OnArc(0, 0));
        for (float degrees : {50.f, 95.f, 140.f, 200.f, 260.f, 320.f}) Move(OnArc(0, degrees));
        Release();
        ASSERT_TRUE(stroke(0).completed);

        events().ResetShape();
        EXPECT_TRUE(confirm().visible) << c.button;
        EXPECT_FALSE(game().isRunning);
        // A real attempt at the next stroke, pressed on its start and dragged to its middle, shows
        // that input is held back while the box waits for an answer.
        Press(StartOf(1));
        Move({0, 0});
        EXPECT_EQ(fill(1), 0) << "no stroke fills while the box is open";
        Release();

        log.Clear();
        events().ResetConfirmDialogEvent(GameObject::Find(c.button));
        EXPECT_TRUE(log.Contains(c.logLine)) << c.button;
        EXPECT_FALSE(confirm().visible) << c.button;
        EXPECT_TRUE(game().isRunning) << c.button;
        // Yes wipes the finished arc, while No must leave it complete.
        EXPECT_EQ(stroke(0).completed, !c.reset) << c.button;
    }
}

TEST_F(Screen, AnyButtonOfTheBoxClosesIt) {
    Open(0);
    events().ResetShape();
    // A button that is neither Yes nor No closes the box and resumes the game, but writes no log
    // line.
    auto& other = Child("Later", *GameObject::Find("ResetConfirmDialog"));
    log.Clear();
    events().ResetConfirmDialogEvent(&other);
    EXPECT_FALSE(confirm().visible);
    EXPECT_TRUE(game().isRunning);
    EXPECT_EQ(log.lines().size(), 0u);
    events().ResetConfirmDialogEvent(nullptr);  // nothing
}

TEST_F(Screen, ChoosingAPencil) {
    Open(0);
    auto* red = GameObject::Find("PencilRed")->GetComponent<Pencil>();
    auto* blue = GameObject::Find("PencilBlue")->GetComponent<Pencil>();
    events().PencilClickEvent(blue);
    EXPECT_EQ(game().currentPencil.get(), blue);
    EXPECT_FALSE(AnimatorOf("PencilRed").GetBool("RunScale"));
    EXPECT_TRUE(AnimatorOf("PencilBlue").GetBool("RunScale"));
    EXPECT_EQ(game().shapeOrder->color, kPencilBlue);

    // The stroke being traced keeps the colour it was grabbed with.
    Press(OnArc(0, 0));
    events().PencilClickEvent(red);
    Move(OnArc(0, 50));
    EXPECT_EQ(stroke(0).FillImage()->color, kPencilBlue);
    // A null pencil changes nothing. That red is current here also shows that the click during the
    // stroke was accepted, although the stroke stayed blue.
    events().PencilClickEvent(nullptr);
    EXPECT_EQ(game().currentPencil.get(), red);
}

TEST_F(Screen, APencilsOwnButtonChoosesIt) {
    Open(0);
    auto& go = *GameObject::Find("PencilBlue");
    go.AddComponent<Button>();
    // The scene's pencil came up before this Button existed, so a new one is added after it. One
    // frame lets the removal happen, the next lets the new pencil start before the click.
    Destroy(*go.GetComponent<Pencil>());
    platform.Frames(1);
    auto& pencil = go.AddComponent<Pencil>();
    pencil.value = kPencilBlue;
    platform.Frames(1);
    go.GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(game().currentPencil.get(), &pencil);
}

TEST_F(Screen, SpeechAndLabelsFollowTheLanguageAndTheLabelWord) {
    Open(0);
    events().SpeechClickEvent();
    EXPECT_EQ(audio().Started("AudioSources"), (std::vector<std::string>{"spell-F"}));
    ShapesManager::instance()->shapes[0].clip = nullptr;
    events().SpeechClickEvent();
    EXPECT_EQ(audio().Started("AudioSources").size(), 1u) << "no clip, no sound";

    struct Case {
        // Language 1 expects the Indonesian words and 2 the English ones. "Shape" has no
        // translation, so its message keeps the word while the button still says "Ya".
        int language;
        const char* label;
        const char* message;
        const char* yes;
    } cases[] = {
        {1, "Letter", "Reset Huruf F ?", "Ya"},   {2, "Letter", "Reset Letter F ?", "Yes"},
        {1, "Number", "Reset Angka F ?", "Ya"},   {2, "Number", "Reset Number F ?", "Yes"},
        {1, "Shape", "Reset Shape F ?", "Ya"},
    };
    for (const Case& c : cases) {
        Root::instance()->noBahasa = c.language;
        // Registering the name again replaces the builder. The label is set right after the build,
        // before the first frame writes the texts.
        engine.registry().Register("Tracing", [label = std::string(c.label)](Scene&) {
            BuildTracingScene();
            GameObject::Find("GameManager")->GetComponent<GameManager>()->shapeLabel = label;
        });
        Open(0);
        EXPECT_EQ(GameObject::Find("Message")->GetComponent<Text>()->text, c.message);
        EXPECT_EQ(game().resetYes->text, c.yes);
        // This sentence stays English in both languages; only the label word changes, in lower
        // case.
        EXPECT_EQ(game().writeText->text, std::string("Write the ") + (c.label[0] == 'L' ? "letter" : c.label[0] == 'N' ? "number" : "shape") + " 'F'");
    }
}

TEST_F(Screen, LeavingResettingAndLoadingScenes) {
    Open(0);
    PlayerPrefs::SetInt("Shape-huruf0-Stars", 2);
    events().ResetGame();
    EXPECT_FALSE(PlayerPrefs::HasKey("Shape-huruf0-Stars"));

    // Tracks one particular catalogue object: it has to survive a reload of the tracing screen and
    // be destroyed on the way to the album.
    Ref<ShapesManager> catalogue(ShapesManager::instance());
    events().LoadGameScene();
    platform.Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Tracing");
    EXPECT_TRUE(catalogue) << "reloading the tracing screen keeps the catalogue";
    events().LoadAlbumScene();
    platform.Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Album");
    EXPECT_FALSE(catalogue);

    // The album scene has no UIEvents of its own, so one is created to receive the call.
    GameObject::Create("Events").AddComponent<UIEvents>().LeaveApp();
    EXPECT_TRUE(log.Contains("Leaving Application"));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Screen, WithoutALetterTheScreenOnlyMovesTheHand) {
    engine.registry().Register("Tracing", [](Scene&) {
        BuildTracingScene();
        ShapesManager::instance();
        // An empty template for letter 0 leaves the game without a shape, so `letter()` must not
        // be used in this test.
        GameObject::Find("ShapesManager")->GetComponent<ShapesManager>()->shapes[0].gameTemplate = {};
    });
    Open(0);
    EXPECT_FALSE(game().shape);
    EXPECT_TRUE(log.Contains("GameManager: no letter template for letter 0"));
    // Pointer input and both resets have to get through without a shape. The event still opens the
    // box, since there is no completed letter that would let it skip the question.
    Press({0, 0});
    Release();
    game().ResetShape();
    events().ResetShape();
    EXPECT_TRUE(confirm().visible);
}

}  // namespace
