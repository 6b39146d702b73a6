// The script runner's held pointer (press-at, move-to, release) and its queries of objects
// (where, children, path, sprite, text in a subtree).
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "script_fixture.h"

namespace engine {
namespace {

// Where the pointer was on every frame, and whether it was held.
class PointerLog : public Behaviour {
public:
    struct Sample {
        Vector2 at;
        bool held, down, up;
    };
    std::vector<Sample> frames;

protected:
    void Update() override {
        // One sample is added per update, so the number of samples also tells how many frames a
        // command ran.
        frames.push_back({Vector2(Input::mousePosition()), Input::GetMouseButton(0), Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0)});
    }
};

// A canvas with a nested card, and a stroke.
class ScriptPointerTest : public test::ScriptFixture {
protected:
    // The scene is built during construction, which sets the log pointer before a test body uses
    // it.
    ScriptPointerTest() {
        Boot([this](GameObject& camera, GameObject& canvas) { Build(camera, canvas); });
    }

    void Build(GameObject& camera, GameObject& canvas) {
        log = &camera.AddComponent<PointerLog>();

        auto& card = GameObject::Create("Card", &canvas.transform());
        auto& rect = card.AddComponent<RectTransform>();
        // Offsets count from the centre of the 1920 x 1080 canvas: 960 + 300 = 1260 and 540 - 200
        // = 340, the answer expected for Card.
        rect.anchoredPosition = {300, -200};
        rect.sizeDelta = {400, 300};
        auto& blank = GameObject::Create("Blank", &card.transform());
        blank.AddComponent<RectTransform>();
        blank.AddComponent<Image>();  // a plain colour: no picture
        auto& hidden = GameObject::Create("Hidden", &card.transform());
        hidden.AddComponent<RectTransform>();
        hidden.AddComponent<Image>().sprite = test::Picture("Rahasia");
        // Hidden comes before Face among the children, so a picture search that forgot to skip
        // inactive objects would answer Rahasia instead of Apel.
        hidden.SetActive(false);
        auto& face = GameObject::Create("Face", &card.transform());
        face.AddComponent<RectTransform>();
        // The space in the name makes the children query put it in quotes, so that a reader can
        // tell one name from two.
        auto& inner = GameObject::Create("Two words", &face.transform());
        inner.AddComponent<RectTransform>();
        inner.AddComponent<Image>().sprite = test::Picture("Apel");
        inner.AddComponent<Text>().text = "Apel";

        auto& stroke = GameObject::Create("Path-1-2");
        stroke.transform().localPosition = {-1, 0.5f, 0};
        stroke.AddComponent<test::TestLine>();
        stroke.AddComponent<SpriteRenderer>().sprite = test::Picture("Garis");
    }

    PointerLog* log = nullptr;
};

TEST_F(ScriptPointerTest, AHeldPointerMovesOneStepAFrameUntilReleased) {
    // Samples from before the first command are dropped, so that index 0 is the frame of the
    // press.
    log->frames.clear();
    EXPECT_EQ(Run("press-at 100 200"), "ok");
    EXPECT_EQ(Run("move-to 400 500 0.05"), "ok");  // three frames of 1/60 s
    EXPECT_EQ(Run("move-to 400 200 0"), "ok");     // at least one frame
    EXPECT_EQ(Run("release"), "ok");
    ASSERT_EQ(log->frames.size(), 6u);
    EXPECT_TRUE(log->frames[0].down);
    EXPECT_NEAR(log->frames[0].at.x, 100, 0.01f);
    EXPECT_NEAR(log->frames[0].at.y, 200, 0.01f);
    // The press takes one frame at (100, 200). The timed move takes 0.05 x 60 = 3 frames, each
    // adding 100 to both axes and the last landing on the target. The move of zero seconds jumps
    // in one frame, and the release stays in place for the sixth.
    const float xs[] = {100, 200, 300, 400, 400, 400};
    const float ys[] = {200, 300, 400, 500, 200, 200};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(log->frames[i].at.x, xs[i], 0.01f) << i;
        EXPECT_NEAR(log->frames[i].at.y, ys[i], 0.01f) << i;
        // The frame of the release already reads as not held; only its up flag is set.
        EXPECT_EQ(log->frames[i].held, i < 5) << i;
        EXPECT_EQ(log->frames[i].down, i == 0) << i;
    }
    EXPECT_TRUE(log->frames[5].up);
    // Nothing is held any more.
    EXPECT_EQ(Run("release").rfind("error: ", 0), 0u);
}

TEST_F(ScriptPointerTest, MovesStartWhereTheLastTapOrDragLeftThePointer) {
    // The drag ends at (600, 300) with the pointer released, and the next move has to start from
    // there.
    EXPECT_EQ(Run("drag-at 10 10 600 300 0.02"), "ok");
    log->frames.clear();
    EXPECT_EQ(Run("move-to 600 400 0.02"), "ok");  // a hover: no press
    // 0.02 s is 1.2 frames at 1/60 s, rounded up to 2, so the first sample is halfway from 300 to
    // 400.
    ASSERT_EQ(log->frames.size(), 2u);
    EXPECT_NEAR(log->frames[0].at.y, 350, 0.01f);
    EXPECT_FALSE(log->frames[0].held);
}

TEST_F(ScriptPointerTest, QueriesAnswerInCanvasUnitsAndWalkTheSubtree) {
    EXPECT_EQ(Run("where Card"), "ok 1260.0 340.0");
    // World (-1, 0.5): 108 canvas units a world unit on this screen.
    EXPECT_EQ(Run("where Path-1-2"), "ok 852.0 594.0");
    // Only direct children are listed, and inactive ones are included, though the other queries
    // pass over them.
    EXPECT_EQ(Run("children Card"), "ok Blank Hidden Face");
    EXPECT_EQ(Run("children Face"), "ok \"Two words\"");
    EXPECT_EQ(Run("children Blank"), "ok");
    // Three points are the two ends and the middle of a line from world x -1 to 1: 960 - 108, 960
    // and 960 + 108.
    EXPECT_EQ(Run("path Path-1-2 3"), "ok 852.0 594.0 960.0 594.0 1068.0 594.0");
    EXPECT_EQ(Run("path Path-1-2 1"), "ok 852.0 594.0");
    // The first picture shown in the subtree: neither the plain image nor the hidden one.
    EXPECT_EQ(Run("sprite Card"), "ok Apel");
    EXPECT_EQ(Run("sprite Path-1-2"), "ok Garis");
    EXPECT_EQ(Run("text Card"), "ok Apel");
    EXPECT_EQ(runner.errorCount(), 0);
}

TEST_F(ScriptPointerTest, SetPrefStoresNumbersAsNumbersAndTheRestAsText) {
    EXPECT_EQ(Run("set-pref Shape-angka3-isLocked 0"), "ok");
    EXPECT_EQ(Run("set-pref Shape-angka0-Path-1-2 1,0.5,0,1"), "ok");
    EXPECT_EQ(Run("set-pref Name two words"), "ok");
    // The default of 7 differs from the stored 0, so a key that was not stored cannot pass for one
    // that was.
    EXPECT_EQ(PlayerPrefs::GetInt("Shape-angka3-isLocked", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Shape-angka0-Path-1-2"), "1,0.5,0,1");
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "two words");
    EXPECT_EQ(Run("set-pref Lonely").rfind("error: ", 0), 0u);
}

TEST_F(ScriptPointerTest, BadQueriesAndMovesAreErrorsThatRunNoFrame) {
    // No line here presses successfully, so the plain release finds nothing held. Card fails as a
    // path because it has no line, and Blank as a sprite because its image has no picture.
    const char* bad[] = {"press-at 1",   "press-at x 2",     "move-to 1 2",     "move-to 1 2 -1", "move-to 1 2 z",
                         "release now",  "release",          "where",           "where Nothing",  "where Hidden",
                         "children",     "children Nothing", "path Card 3",     "path Path-1-2",  "path Path-1-2 0",
                         "path Path-1-2 x", "path Nothing 3", "sprite Blank",   "sprite Nothing", "sprite"};
    int start = Time::frameCount();
    for (const char* line : bad) {
        std::string answer = Run(line);
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
    }
    // A refused command must leave the clock alone: one that ran a frame before checking its
    // arguments would show up here.
    EXPECT_EQ(Time::frameCount(), start);
}

}  // namespace
}  // namespace engine
