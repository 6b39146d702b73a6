// MinimisePause: holding the run loop and the sound while the window is minimised.
#include "engine/platform/sdl/minimise_pause.h"

#include "engine/platform/sdl/audio_device.h"

namespace engine::sdl {

// Note keeps a flag from window events and Hold waits on it. The flag changes only through Note,
// so waitForEvents must pass events there, or only quit ends the loop.
void MinimisePause::Note(Uint8 windowEvent) {
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
    if (windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_MAXIMIZED ||
        windowEvent == SDL_WINDOWEVENT_SHOWN)
        minimised_ = false;
}

int MinimisePause::Hold(AudioDevice* audio, const std::function<void()>& waitForEvents, const std::function<bool()>& quit) {
    if (!minimised_) return 0;
    if (audio) audio->SetPaused(true);
    int waits = 0;
    while (minimised_ && !quit()) {
        waitForEvents();
        ++waits;
    }
    // Reached after quit too, so the sound resumes though still minimised.
    if (audio) audio->SetPaused(false);
    return waits;
}

}  // namespace engine::sdl
