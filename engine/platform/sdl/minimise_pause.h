// MinimisePause: a minimised window runs no frames and plays no sound until it is back.
#pragma once
#include <SDL.h>

#include <functional>

namespace engine::sdl {

class AudioDevice;

// Follows the window's events: minimised, it holds the run loop (no frames) with the sound paused
// until the window is restored, maximised or shown again; the loop then goes on from where it was.
class MinimisePause {
public:
    // After each window event (SDL_WINDOWEVENT's `event`).
    void Note(Uint8 windowEvent);
    bool minimised() const { return minimised_; }

    // While minimised: the sound paused and `waitForEvents` called again and again (it waits a
    // little and handles the events that came, Note among them) until the window is back or
    // `quit` is true; then the sound plays on. Returns how many waits it took.
    int Hold(AudioDevice* audio, const std::function<void()>& waitForEvents, const std::function<bool()>& quit);

private:
    bool minimised_ = false;
};

}  // namespace engine::sdl
