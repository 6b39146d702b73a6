// FramePacer: whether the run loop may sleep instead of running frames that would show the same.
#pragma once

namespace engine::sdl {

// A loop that shows frames as they come sleeps once the picture has stood still for a few frames
// and the engine has nothing due: until input arrives, or until the engine's next timer or
// animation step. Game time passes over the sleep, so nothing due fires late.
class FramePacer {
public:
    // Frames whose picture did not change before the loop may sleep: a moving part that pauses
    // for one frame does not put the loop to sleep.
    static constexpr int kStillFramesBeforeSleep = 2;

    // After each frame: whether it changed the picture on screen.
    void Note(bool pictureChanged) { still_ = pictureChanged ? 0 : still_ + 1; }
    // Seconds the loop may sleep (0: run the next frame); asks the engine when it next has work
    // only once the picture stands still.
    template <typename Due>
    double SleepFor(Due&& secondsUntilDue) const {
        if (still_ < kStillFramesBeforeSleep) return 0;
        const double due = secondsUntilDue();
        return due > 0 ? due : 0;
    }
    int stillFrames() const { return still_; }

    // Frames come one tick apart while nothing arrives; input that arrives between ticks is drawn
    // at once, but no sooner than this after the last frame began, so a mouse reporting a thousand
    // times a second does not run a thousand frames.
    static constexpr double kShortestGap = 0.004;
    // Seconds to wait before the next frame, given the time since the last one began and whether
    // input is waiting to be read.
    static double WaitBeforeNextFrame(double sinceLastFrame, double tick, bool inputWaiting) {
        const double wait = (inputWaiting ? kShortestGap : tick) - sinceLastFrame;
        return wait > 0 ? wait : 0;
    }

private:
    int still_ = 0;
};

}  // namespace engine::sdl
