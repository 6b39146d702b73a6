// SdlSession: starting and stopping SDL, SDL_image and SDL_ttf.
#include "engine/platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/debug.h"

namespace engine::sdl {

SdlSession::SdlSession(bool withWindow) {
    // Touches arrive as touches; the mouse events SDL would copy from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(withWindow ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
        return;
    }
    // Sound is for a window; the audio device starts SDL's audio itself, off the first frame's path.
    audio_ = withWindow;
    int want = IMG_INIT_PNG;
    if ((IMG_Init(want) & want) != want) Debug::LogWarning(std::string("PNG support is missing: ") + IMG_GetError());
    if (TTF_Init() == 0)
        ttf_ = true;
    else
        Debug::LogWarning(std::string("No text drawing: ") + TTF_GetError());
    ok_ = true;
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
