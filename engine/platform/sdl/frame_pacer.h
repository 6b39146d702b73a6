// FramePacer: whether a frame must be drawn, and how long the loop may sleep when nothing moves.
#pragma once
#include <utility>

#include "engine/render/draw_list.h"

namespace engine::sdl {

// A frame whose draw list equals the one on screen is neither drawn nor presented; after a run of
// such frames the loop waits for input for up to kIdleWaitMs instead of ticking at 60 a second.
class FramePacer {
public:
    static constexpr int kIdleAfterFrames = 30;  // half a second of stillness
    static constexpr int kIdleWaitMs = 50;       // timers still fire within this

    // True when `list` must be drawn; then it becomes the list on screen.
    bool ShouldDraw(DrawList list) {
        if (!forced_ && shown_ && list == onScreen_) {
            ++unchanged_;
            return false;
        }
        onScreen_ = std::move(list);
        shown_ = true;
        forced_ = false;
        unchanged_ = 0;
        return true;
    }
    // The window was exposed, resized or drawn over: the next frame is drawn whatever it shows.
    void Invalidate() { forced_ = true; }
    bool idle() const { return unchanged_ >= kIdleAfterFrames; }
    const DrawList& onScreen() const { return onScreen_; }
    int framesUnchanged() const { return unchanged_; }

private:
    DrawList onScreen_;
    bool shown_ = false;
    bool forced_ = false;
    int unchanged_ = 0;
};

}  // namespace engine::sdl
