// The frame pacer: still frames are not drawn again, and a long stillness lets the loop sleep.
#include <gtest/gtest.h>

#include "engine/platform/sdl/frame_pacer.h"

namespace engine::sdl {
namespace {

// Builds a new list on every call, so two calls with the same arguments are equal only by content.
// An empty text adds no label command at all.
DrawList ListWith(float x, const std::string& text = "") {
    DrawList list;
    DrawCommand quad;
    quad.texture = "pictures/A.svg";
    quad.triangles = {{{x, 0}, {0, 0}, Color::white()}, {{x + 1, 0}, {1, 0}, Color::white()}, {{x, 1}, {0, 1}, Color::white()}};
    list.commands.push_back(quad);
    if (!text.empty()) {
        DrawCommand label;
        label.isText = true;
        label.text = text;
        list.commands.push_back(label);
    }
    return list;
}

TEST(FramePacer, DrawsOnlyWhatChangedAndSleepsAfterHalfASecondOfStillness) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldDraw(ListWith(0))) << "the first frame";
    // Stops one still frame short of the limit; the call after the loop is the one that makes the
    // pacer idle. Were the limit 3, two frames would pass here and the third would tip it.
    for (int i = 1; i < FramePacer::kIdleAfterFrames; ++i) {
        EXPECT_FALSE(pacer.ShouldDraw(ListWith(0)));
        EXPECT_FALSE(pacer.idle());
    }
    EXPECT_FALSE(pacer.ShouldDraw(ListWith(0)));
    EXPECT_TRUE(pacer.idle());

    struct Change {
        const char* what;
        DrawList list;
    };
    DrawList cleared = ListWith(0);
    cleared.clearColor = Color::white();
    DrawList moved = ListWith(0);
    moved.cameraCenter = {0.01f, 0};
    // Each list is compared with the one drawn before it, so the order matters: the text "B"
    // counts as changed because "A" was shown last.
    const Change changes[] = {
        {"a picture moved", ListWith(0.001f)},
        {"a text appeared", ListWith(0, "A")},
        {"the text changed", ListWith(0, "B")},
        {"the background colour", cleared},
        {"the camera", moved},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(pacer.ShouldDraw(c.list));
        // A single change ends the idle state at once, and the changed list becomes the one that
        // the next frame is compared with.
        EXPECT_FALSE(pacer.idle());
        EXPECT_FALSE(pacer.ShouldDraw(c.list));
    }
    // The list shown last is still the current one, so only the invalidation can cause this draw,
    // and it lasts for one frame.
    pacer.Invalidate();
    EXPECT_TRUE(pacer.ShouldDraw(moved)) << "an exposed window is drawn again";
    EXPECT_FALSE(pacer.ShouldDraw(moved));
}

}  // namespace
}  // namespace engine::sdl
