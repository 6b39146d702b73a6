// Tests of the frame's input: how queued platform events become each frame's pointer state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input.h"

using namespace engine;

namespace {

// Feeds batches of platform events to InputState and checks how BeginFrame spreads them over
// frames. FramesOf queues a whole batch first, then copies the pointer fields after each
// BeginFrame into a Frame, which the tests compare by value. A frame takes events up to and
// including one press or release; whatever follows stays queued for the next BeginFrame. Key
// events wait in the same queue, so they keep their place relative to the presses.
struct Frame {
    bool down, up, held;
    Vector2 at;
    bool operator==(const Frame&) const = default;
};

// Queues the events at once, as a slow frame receives them, then reads the frames they make.
std::vector<Frame> FramesOf(const std::vector<InputEvent>& events, int frames) {
    InputState input;
    for (const InputEvent& e : events) input.Queue(e);
    std::vector<Frame> out;
    for (int i = 0; i < frames; ++i) {
        // BeginFrame is what takes events off the queue, and the next call overwrites the fields,
        // so each frame is copied right after its own call.
        input.BeginFrame();
        out.push_back({input.pointerDown, input.pointerUp, input.pointerHeld, input.pointerPosition});
    }
    return out;
}

using K = InputEvent::Kind;

TEST(InputFrames, APressAndAReleaseThatArriveTogetherEachGetAFrameAtTheirOwnPlace) {
    // The three places differ in both x and y, so a position taken from the wrong event shows. In
    // the first case frame 0 stops at the press and reports a, although b is already queued; frame
    // 1 takes both moves and the release and reports b; frame 2 finds no events and keeps b.
    const Vector2 a{100, 100}, mid{300, 120}, b{500, 140};
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        std::vector<Frame> frames;
    } cases[] = {
        {"mouse: press, moves, release",
         {{K::PointerMove, a}, {K::PointerDown, a}, {K::PointerMove, mid}, {K::PointerMove, b}, {K::PointerUp, b}},
         {{true, false, true, a}, {false, true, false, b}, {false, false, false, b}}},
        {"touch: begin, moves, end",
         {{K::TouchBegin, a}, {K::TouchMove, mid}, {K::TouchMove, b}, {K::TouchEnd, b}},
         {{true, false, true, a}, {false, true, false, b}, {false, false, false, b}}},
        {"release then a new press",
         {{K::PointerDown, a}, {K::PointerUp, a}, {K::PointerMove, b}, {K::PointerDown, b}},
         {{true, false, true, a}, {false, true, false, a}, {true, false, true, b}}},
        {"moves alone all land in one frame",
         {{K::PointerMove, a}, {K::PointerMove, mid}, {K::PointerMove, b}},
         {{false, false, false, b}, {false, false, false, b}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The length of the expected list also sets how many frames are read.
        const auto frames = FramesOf(c.events, static_cast<int>(c.frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i], c.frames[i]) << "frame " << i << ": down " << frames[i].down << " up " << frames[i].up
                                              << " at " << frames[i].at.x << "," << frames[i].at.y;
        }
    }
}

TEST(InputFrames, KeysQueuedBeforeAPressComeInItsFrame) {
    InputState input;
    input.Queue({K::KeyDown, {}, 0, KeyCode::Escape});
    input.Queue({K::PointerDown, {10, 10}});
    input.Queue({K::KeyDown, {}, 0, KeyCode::LeftArrow});
    input.BeginFrame();
    EXPECT_TRUE(input.keysDown[static_cast<std::size_t>(KeyCode::Escape)]);
    EXPECT_FALSE(input.keysDown[static_cast<std::size_t>(KeyCode::LeftArrow)]);
    input.BeginFrame();
    EXPECT_TRUE(input.keysDown[static_cast<std::size_t>(KeyCode::LeftArrow)]) << "a later key waits a frame, it is not lost";
}

}  // namespace
