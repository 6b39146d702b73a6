// SdlInput: turns SDL events into the engine's input.
#pragma once
#include <cstdint>

union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::sdl {

// Turns SDL events into the engine's input: the mouse and the first finger as the primary pointer
// (in target pixels, origin bottom left), Escape and the Android back key as Escape, arrows.
class SdlInput {
public:
    // `scaleX/Y`: target pixels per window point (above 1 on high-DPI screens); `height`: target height.
    void SetGeometry(float scaleX, float scaleY, int width, int height) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
        width_ = width;
        height_ = height;
    }
    // Queues what the event means for the engine; true when it asks to close the app.
    bool Handle(const SDL_Event& event, Engine& engine);

private:
    float scaleX_ = 1, scaleY_ = 1;
    int width_ = 1, height_ = 1;
    std::int64_t finger_ = -1;  // the one finger that drives the pointer
};

}  // namespace engine::sdl
