// The primary pointer's way through a frame: the press where it went down, then the moves in order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input.h"

namespace {

using engine::InputEvent;
using engine::InputState;
using engine::KeyCode;
using engine::Vector2;
using Kind = InputEvent::Kind;

// Checks pointerTrail, the points InputState gathers for the primary pointer in each frame. A
// press starts the trail at its own place; while the pointer is held, each later frame opens with
// the point where the last one ended and appends the moves in order, through the release. The
// tests queue events, call BeginFrame once per expected frame and read the fields before the next
// call.
struct Event {
    Kind kind;
    Vector2 at;
};

// A frame takes at most one press or release, so a batch that arrived together is read over two
// frames: the press where the finger went down, then the moves in order up to the release.
TEST(InputTrail, APressAndTheMovesAfterItAreKeptInOrder) {
    struct Frame {
        bool down, up;
        std::vector<Vector2> trail;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        // Compared after the last frame of the case, so the place of the press has to outlive the
        // frame that reported it.
        Vector2 downAt;
        std::vector<Frame> frames;
    } cases[] = {
        {"press, moves, release",
         {{Kind::PointerDown, {1, 1}}, {Kind::PointerMove, {2, 1}}, {Kind::PointerMove, {3, 2}}, {Kind::PointerUp, {4, 2}}},
         {1, 1},
         {{true, false, {{1, 1}}}, {false, true, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}}}},
        {"hovering before the press is not part of it",
         {{Kind::PointerMove, {9, 9}}, {Kind::PointerDown, {1, 1}}, {Kind::PointerMove, {2, 1}}},
         {1, 1},
         {{true, false, {{1, 1}}}, {false, false, {{1, 1}, {2, 1}}}}},
        {"a finger, as the mouse",
         {{Kind::TouchBegin, {5, 5}}, {Kind::TouchMove, {6, 5}}, {Kind::TouchEnd, {7, 5}}},
         {5, 5},
         {{true, false, {{5, 5}}}, {false, true, {{5, 5}, {6, 5}, {7, 5}}}}},
        {"moves after the release are not",
         {{Kind::PointerDown, {1, 1}}, {Kind::PointerUp, {2, 1}}, {Kind::PointerMove, {8, 8}}},
         {1, 1},
         {{true, false, {{1, 1}}}, {false, true, {{1, 1}, {2, 1}}}, {false, false, {{2, 1}}}}},
    };
    for (const Case& c : cases) {
        InputState input;
        // The key code only fills its field here, as these are all pointer and touch events.
        for (const Event& e : c.events) input.Queue({e.kind, e.at, 0, KeyCode::Escape});
        // In the first case frame 0 ends at the press with the single point (1,1). Frame 1 repeats
        // (1,1) as its start, then adds (2,1), (3,2) and the release at (4,2). In the last case
        // the pointer is up in frame 2, so the move to (8,8) stays out of the trail.
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            input.BeginFrame();
            const Frame& expected = c.frames[f];
            EXPECT_EQ(input.pointerDown, expected.down) << c.what << ", frame " << f;
            EXPECT_EQ(input.pointerUp, expected.up) << c.what << ", frame " << f;
            EXPECT_EQ(input.pointerTrail, expected.trail) << c.what << ", frame " << f;
        }
        EXPECT_EQ(input.pointerDownPosition, c.downAt) << c.what;
        // This holds only if the expected frames are enough to empty the queue.
        EXPECT_EQ(input.pointerPosition, c.events.back().at) << c.what;
    }
}

TEST(InputTrail, AHeldPointerStartsEachFrameWhereTheLastEnded) {
    InputState input;
    input.Queue({Kind::PointerDown, {1, 1}, 0, KeyCode::Escape});
    input.BeginFrame();
    // Nothing is queued for this second frame: the trail must hold the resting point rather than
    // be empty.
    input.BeginFrame();
    EXPECT_EQ(input.pointerTrail, (std::vector<Vector2>{{1, 1}})) << "a still finger is where it was";
    input.Queue({Kind::PointerMove, {3, 1}, 0, KeyCode::Escape});
    input.Queue({Kind::PointerMove, {5, 1}, 0, KeyCode::Escape});
    // Moves do not end a frame, so one call takes both.
    input.BeginFrame();
    EXPECT_FALSE(input.pointerDown);
    EXPECT_EQ(input.pointerTrail, (std::vector<Vector2>{{1, 1}, {3, 1}, {5, 1}}));
}

}  // namespace
