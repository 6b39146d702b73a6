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
    // at once while fewer than this many frames began in the last tick, so a mouse reporting a
    // thousand times a second does not run a thousand frames. A move's events may come apart and
    // wake two frames, so the second must not wait either.
    static constexpr int kMostFramesPerTick = 4;
    // After each frame begins: when, in seconds on any steady clock.
    void NoteFrameStart(double now) {
        starts_[next_] = now;
        next_ = (next_ + 1) % kMostFramesPerTick;
        if (counted_ < kMostFramesPerTick) ++counted_;
    }
    // Seconds to wait before the next frame, given whether input is waiting to be read.
    double WaitBeforeNextFrame(double now, double tick, bool inputWaiting) const {
        if (counted_ == 0) return 0;
        const double last = starts_[(next_ + kMostFramesPerTick - 1) % kMostFramesPerTick];
        // With input: once the frame kMostFramesPerTick back is a tick old (the oldest kept).
        const double from = !inputWaiting ? last : counted_ < kMostFramesPerTick ? -1e300 : starts_[next_];
        const double wait = from + tick - now;
        return wait > 0 ? wait : 0;
    }

private:
    int still_ = 0;
    double starts_[kMostFramesPerTick] = {};
    int next_ = 0;
    int counted_ = 0;
};

}  // namespace engine::sdl
