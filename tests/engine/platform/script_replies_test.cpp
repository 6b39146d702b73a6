// Every script command's exact reply to good and wrong arguments, and the frames each one runs:
// scripts outside the code read these replies.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "script_fixture.h"

namespace engine {
namespace {

// A button showing a picture, with a label inside; a blank box holding a hidden picture; a stroke.
class ScriptRepliesTest : public test::ScriptFixture {
protected:
    // The fixture's engine, host and runner are members of the base class, so they exist before
    // this body runs. GoogleTest makes a new fixture for each test, so both tests below start from
    // this scene, already booted.
    ScriptRepliesTest() {
        // An empty scene with a name is enough: "load Other" needs a registered target, and the
        // "scene" row after it must answer with the new name. "Nowhere" is left unregistered for
        // the refusal.
        engine.registry().Register("Other", [](Scene&) {});
        Boot([](GameObject&, GameObject& canvas) {
            auto& button = GameObject::Create("Button", &canvas.transform());
            auto& rect = button.AddComponent<RectTransform>();
            // The position counts from the canvas centre, so the button's centre is 960 - 500 =
            // 460 and 540 + 200 = 740. The replies to "where Button" and "rect Button" and the row
            // "tap-at 460 740" rest on these two numbers.
            rect.anchoredPosition = {-500, 200};
            // The button covers x 360 to 560 and y 680 to 800, so "tap-at 100 200" lands well
            // outside it and is swallowed.
            rect.sizeDelta = {200, 120};
            // The sprite has the name "Apel" and the texture "pictures/Apel.svg"; the table taps
            // it by each of the two, and "sprite Button" answers with the name.
            button.AddComponent<Image>().sprite = test::Picture("Apel");
            button.AddComponent<Button>();
            // The space in the name makes the commands take the rest of the line as one name, and
            // makes "children Button" put quotes round it, while "Hidden" is listed without them.
            auto& label = GameObject::Create("Two words", &button.transform());
            label.AddComponent<RectTransform>();
            // The text sits on the child, not on the button, so "text Button" has to look below
            // the object it is given to find it.
            label.AddComponent<Text>().text = "Kesalahan : 3";

            // It has a rectangle but no picture, text or button, which gives "takes no press",
            // "shows no text" and "shows no picture". It still has a place on the screen, so a
            // drag can end on it.
            auto& blank = GameObject::Create("Blank", &canvas.transform());
            blank.AddComponent<RectTransform>();
            auto& hidden = GameObject::Create("Hidden", &blank.transform());
            hidden.AddComponent<RectTransform>();
            hidden.AddComponent<Image>().sprite = test::Picture("Rahasia");
            // Once inactive, the object is refused by tap, where and drag, and its picture by
            // tap-sprite, but "active Hidden" answers false instead of an error and "children
            // Blank" still lists it.
            hidden.SetActive(false);

            // Made without a parent, it stands in the world and not on the canvas, so the path
            // replies also cover the step from world units to canvas units.
            auto& stroke = GameObject::Create("Path-1-2");
            // With 108 pixels a unit the line starts at 960 - 108 = 852 and 540 + 54 = 594. It
            // runs two units to the right, so three points lie at x 852, 960 and 1068.
            stroke.transform().localPosition = {-1, 0.5f, 0};
            stroke.AddComponent<test::TestLine>();
        });
        // Stored as a float, where set-pref is given text, so "pref Volume" has to turn a number
        // into its reply. A quarter is exact in binary and prints as 0.25 with no stray digits.
        PlayerPrefs::SetFloat("Volume", 0.25f);
    }
};

// One row of the table, its braces filled in the order of these fields.
struct Case {
    const char* line;
    // The whole reply is compared, not just its start. A blank line or a note has the empty reply,
    // which is neither "ok" nor an error.
    const char* reply;
    // A refused command runs none, but a swallowed tap runs 2: only after the press and release is
    // it known that nothing took them. For "drag Button Blank 0.05" it is one press, three moves
    // of 1/60 s and one release, so 5.
    int frames;  // the frames the command runs
};

// In order on one scene: the pointer commands depend on what the ones before left held.
const Case kCases[] = {
    {"", "", 0},
    {"# a note", "", 0},
    {"bogus", "error: unknown command \"bogus\"", 0},
    {"Wait 1", "error: unknown command \"Wait\"", 0},

    {"wait 0.5", "ok", 30},
    {"wait 0", "ok", 0},
    {"wait", "error: wait takes one number", 0},
    {"wait 1 2", "error: wait takes one number", 0},
    {"wait x", "error: wait needs seconds >= 0, not \"x\"", 0},
    {"wait -1", "error: wait needs seconds >= 0, not \"-1\"", 0},
    {"wait inf", "error: wait needs seconds >= 0, not \"inf\"", 0},
    {"wait 3601", "error: wait 3601 is longer than an hour", 0},
    {"wait 1e10", "error: wait 1e10 is longer than an hour", 0},
    {"frames 3", "ok", 3},
    {"frames", "error: frames takes one number", 0},
    {"frames 1.5", "error: frames needs a count >= 0, not \"1.5\"", 0},
    {"frames -2", "error: frames needs a count >= 0, not \"-2\"", 0},
    {"frames 216001", "error: frames 216001 is longer than an hour", 0},

    {"tap Button", "ok", 2},
    {"tap Two words", "ok", 2},
    {"tap", "error: tap needs a name", 0},
    {"tap Nothing", "error: no active object named \"Nothing\"", 0},
    {"tap Hidden", "error: no active object named \"Hidden\"", 0},
    {"tap-sprite Apel", "ok", 2},
    {"tap-sprite pictures/Apel.svg", "ok", 2},
    {"tap-sprite", "error: tap-sprite needs a name", 0},
    {"tap-sprite Rahasia", "error: no active object shows the picture \"Rahasia\"", 0},
    {"tap-at 460 740", "ok", 2},
    {"tap-at 100 200", "error: the tap at 100 200 was swallowed: nothing there takes a press", 2},
    {"tap-at -1000000 1000000", "error: the tap at -1000000 1000000 was swallowed: nothing there takes a press", 2},
    {"tap-at 1", "error: tap-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"tap-at 1 2 3", "error: tap-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"tap-at a b", "error: tap-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"tap-at 1000001 0", "error: tap-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"tap-at nan 0", "error: tap-at needs X Y in canvas units, each from -1000000 to 1000000", 0},

    // Press, a move a frame, release.
    {"drag Button Blank 0.05", "ok", 5},
    {"drag Button Blank 0", "ok", 3},
    {"drag Button", "error: drag needs NAME NAME SECONDS", 0},
    {"drag Button Blank 1 2", "error: drag needs NAME NAME SECONDS", 0},
    {"drag Nothing Button x", "error: drag needs seconds >= 0, not \"x\"", 0},
    {"drag Button Blank -1", "error: drag needs seconds >= 0, not \"-1\"", 0},
    {"drag Button Blank 3601", "error: drag is longer than an hour", 0},
    {"drag Nothing Button 1", "error: no active object named \"Nothing\"", 0},
    {"drag Button Hidden 1", "error: no active object named \"Hidden\"", 0},
    {"drag-at 0 0 10 10 0.05", "ok", 5},
    {"drag-at 1 2 3 4", "error: drag-at needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000", 0},
    {"drag-at 0 0 2e6 0 1", "error: drag-at needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000", 0},
    {"drag-at 0 0 1 1 x", "error: drag-at needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000", 0},
    {"drag-at 0 0 1 1 -1", "error: drag-at needs seconds from 0 to 3600", 0},
    {"drag-at 0 0 1 1 3601", "error: drag-at needs seconds from 0 to 3600", 0},

    {"release", "error: no pointer is held (press-at first)", 0},
    {"press-at 10 20", "ok", 1},
    {"press-at 1", "error: press-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"press-at 3e38 0", "error: press-at needs X Y in canvas units, each from -1000000 to 1000000", 0},
    {"move-to 30 40 0.05", "ok", 3},
    {"move-to 30 40 0", "ok", 1},
    {"move-to 1 2", "error: move-to needs X Y SECONDS, positions from -1000000 to 1000000", 0},
    {"move-to 1e7 0 1", "error: move-to needs X Y SECONDS, positions from -1000000 to 1000000", 0},
    {"move-to 1 2 z", "error: move-to needs X Y SECONDS, positions from -1000000 to 1000000", 0},
    {"move-to 1 2 -1", "error: move-to needs seconds from 0 to 3600", 0},
    {"release now", "error: release takes nothing", 0},
    {"release", "ok", 1},

    {"key escape", "ok", 2},
    {"key back", "ok", 2},
    {"key left", "ok", 2},
    {"key right", "ok", 2},
    {"key up", "ok", 2},
    {"key down", "ok", 2},
    {"key space", "ok", 2},
    {"key return", "ok", 2},
    {"key enter", "ok", 2},
    {"key", "error: key needs escape, left, right, up or down", 0},
    {"key jump", "error: key needs escape, left, right, up or down", 0},
    {"key left right", "error: key needs escape, left, right, up or down", 0},

    {"text Button", "ok Kesalahan : 3", 0},
    {"text Two words", "ok Kesalahan : 3", 0},
    {"text", "error: text needs a name", 0},
    {"text Nothing", "error: no active object named \"Nothing\"", 0},
    {"text Blank", "error: \"Blank\" shows no text", 0},
    {"active Button", "ok true", 0},
    {"active Hidden", "ok false", 0},
    {"active Nothing", "ok false", 0},
    {"active", "error: active needs a name", 0},
    {"where Button", "ok 460.0 740.0", 0},
    {"where", "error: where needs a name", 0},
    {"where Hidden", "error: no active object named \"Hidden\"", 0},
    {"children Button", "ok \"Two words\"", 0},
    {"children Blank", "ok Hidden", 0},
    {"children Two words", "ok", 0},
    {"children", "error: children needs a name", 0},
    {"children Nothing", "error: no active object named \"Nothing\"", 0},
    {"sprite Button", "ok Apel", 0},
    {"sprite Blank", "error: \"Blank\" shows no picture", 0},
    {"sprite", "error: sprite needs a name", 0},
    {"sprite Nothing", "error: no active object named \"Nothing\"", 0},
    {"rect Button", "ok 460.0 740.0 200.0 120.0", 0},
    {"rect Blank", "error: \"Blank\" takes no press", 0},
    {"rect", "error: rect needs a name", 0},
    {"rect Nothing", "error: no active object named \"Nothing\"", 0},

    {"path Path-1-2 3", "ok 852.0 594.0 960.0 594.0 1068.0 594.0", 0},
    {"path Path-1-2 1", "ok 852.0 594.0", 0},
    {"path Path-1-2", "error: path needs NAME and a count from 1 to 10000", 0},
    {"path Path-1-2 0", "error: path needs NAME and a count from 1 to 10000", 0},
    {"path Path-1-2 10001", "error: path needs NAME and a count from 1 to 10000", 0},
    {"path Path-1-2 x", "error: path needs NAME and a count from 1 to 10000", 0},
    {"path Nothing 0", "error: path needs NAME and a count from 1 to 10000", 0},
    {"path Nothing 3", "error: no active object named \"Nothing\"", 0},
    {"path Button 3", "error: \"Button\" has no line to follow", 0},
    // A press, then a move a frame; the pointer stays held.
    {"trace Path-1-2 0 1 0.05", "ok", 4},
    {"trace Path-1-2 1 0.5 0", "ok", 1},
    {"trace Path-1-2 0 1", "error: trace needs NAME, FROM and TO from 0 to 1, and SECONDS", 0},
    {"trace Path-1-2 -0.1 1 1", "error: trace needs NAME, FROM and TO from 0 to 1, and SECONDS", 0},
    {"trace Path-1-2 0 1.5 1", "error: trace needs NAME, FROM and TO from 0 to 1, and SECONDS", 0},
    {"trace Path-1-2 0 1 -1", "error: trace needs NAME, FROM and TO from 0 to 1, and SECONDS", 0},
    {"trace Nothing 0 1 x", "error: trace needs NAME, FROM and TO from 0 to 1, and SECONDS", 0},
    {"trace Nothing 0 1 1", "error: no active object named \"Nothing\"", 0},
    {"trace Button 0 1 1", "error: \"Button\" has no line to follow", 0},
    {"release", "ok", 1},

    {"pref Count", "ok none", 0},
    {"set-pref Count 5", "ok", 0},
    {"pref Count", "ok 5", 0},
    {"set-pref Word  two  words ", "ok", 0},
    {"pref Word", "ok two  words", 0},
    {"pref Volume", "ok 0.25", 0},
    {"pref", "error: pref needs a key", 0},
    {"set-pref Lonely", "error: set-pref needs KEY VALUE", 0},
    {"set-pref", "error: set-pref needs KEY VALUE", 0},
    {"shot", "error: shot needs a file name", 0},
    {"shot x.png", "error: no screenshot: no renderer to take a screenshot with", 0},

    {"scene", "ok Fixture", 0},
    {"scene and more", "ok Fixture", 0},
    {"load", "error: load needs a scene name", 0},
    {"load Nowhere", "error: no scene named \"Nowhere\"", 0},
    {"load Other", "ok", 1},
    {"scene", "ok Other", 0},
    {"quit now", "ok", 0},
};

// The rows share one runner and one scene, so moving a row can change the answers after it. The
// second trace runs 1 frame because the first left the pointer down, and "load Other" comes near
// the end because the rows before it need the objects of "Fixture".
TEST_F(ScriptRepliesTest, EveryCommandAnswersGoodAndWrongArgumentsExactly) {
    int errors = 0;
    for (const Case& c : kCases) {
        // Taken anew for each row, so a wrong frame count in one row does not spill into the next.
        int start = Time::frameCount();
        // A mismatch does not stop the loop. As state carries over, one wrong row can upset later
        // ones, so read the first failure first.
        EXPECT_EQ(Run(c.line), c.reply) << c.line;
        EXPECT_EQ(Time::frameCount() - start, c.frames) << c.line;
        // The bool adds 0 or 1, and a search that may only match at position 0 tests for a prefix.
        // The expected total thus comes from the table itself, and a new row needs no number
        // changed here.
        errors += std::string(c.reply).rfind("error: ", 0) == 0;
    }
    EXPECT_EQ(runner.errorCount(), errors);
    // The last row, "quit now", sets this; its extra word is ignored and the reply is still "ok".
    EXPECT_TRUE(runner.quitRequested());
}

TEST_F(ScriptRepliesTest, AShotNamesItsFileOrSaysWhyNot) {
    // The fixture's own host was given no way to paint, so "shot x.png" fails there. This second
    // host on the same engine takes a callback that gets the path and returns whether the picture
    // was made.
    HeadlessScriptHost painting(engine, 1.0f / 60.0f, [](const std::string& path, std::string& why) {
        // The reason is filled in even when the callback succeeds, so the first shot also checks
        // that it is left out of an "ok" reply.
        why = "the disk is full";
        return path != "full.png";
    });
    ScriptRunner painter(painting);
    // The path keeps its space and comes back as given. The callback writes nothing, so the folder
    // "out" need not exist.
    EXPECT_EQ(painter.Execute("shot out/a b.png"), "ok out/a b.png");
    EXPECT_EQ(painter.Execute("shot full.png"), "error: no screenshot: the disk is full");
}

}  // namespace
}  // namespace engine
