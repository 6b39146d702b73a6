// SdlInput: SDL mouse, finger and key events as the engine's input.
#include "engine/platform/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "engine/core/engine.h"

namespace engine::sdl {

namespace {

// Keys not listed give nullopt, and Handle then queues nothing for them.
std::optional<KeyCode> KeyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    default: return std::nullopt;
    }
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& e, Engine& engine) {
    InputState& input = engine.input();
    // SDL counts y down from the top and the engine up from the bottom: with a height of 1440 and
    // a scale of 2, y 100 becomes 1240.
    auto mouse = [&](int x, int y) { return Vector2{x * scaleX_, height_ - y * scaleY_}; };
    // Finger positions come as fractions of the window, so they scale by the target's size alone:
    // y 0.25 of 1440 becomes 1080.
    auto finger = [&](float x, float y) { return Vector2{x * width_, (1 - y) * height_}; };
    switch (e.type) {
    case SDL_QUIT: return true;
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes from touches are skipped, since the finger cases below
        // already handle those.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            input.Queue({InputEvent::Kind::PointerMove, mouse(e.motion.x, e.motion.y), 0, KeyCode::Escape});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            auto kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            // The move is queued before the button change, so the pointer's place comes ahead of
            // the press or release.
            input.Queue({InputEvent::Kind::PointerMove, mouse(e.button.x, e.button.y), 0, KeyCode::Escape});
            input.Queue({kind, mouse(e.button.x, e.button.y), 0, KeyCode::Escape});
        }
        break;
    case SDL_FINGERDOWN:
        // A negative `finger_` means no finger is held; further fingers are ignored until the
        // first lifts.
        if (finger_ < 0) {
            finger_ = e.tfinger.fingerId;
            input.Queue({InputEvent::Kind::TouchBegin, finger(e.tfinger.x, e.tfinger.y), 0, KeyCode::Escape});
        }
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == finger_)
            input.Queue({InputEvent::Kind::TouchMove, finger(e.tfinger.x, e.tfinger.y), 0, KeyCode::Escape});
        break;
    case SDL_FINGERUP:
        if (e.tfinger.fingerId == finger_) {
            // Frees the pointer for the next new touch; a finger already resting on the screen
            // does not take over.
            finger_ = -1;
            input.Queue({InputEvent::Kind::TouchEnd, finger(e.tfinger.x, e.tfinger.y), 0, KeyCode::Escape});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key queues one KeyDown, not one for each repeat.
        if (e.key.repeat) break;
        if (auto key = KeyFor(e.key.keysym.sym))
            input.Queue({e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0, *key});
        break;
    default: break;
    }
    return false;
}

}  // namespace engine::sdl
