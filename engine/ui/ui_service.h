// UiService: the UI's part of the frame, hooked in when the first canvas wakes.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

// Hooks the UI into the frame once the first canvas wakes: pointer events before Update, layout
// after LateUpdate, and the canvases' draw commands.
class Camera;
class Canvas;

class UiService : public Service {
public:
    static UiService& Ensure();

    // Every canvas that has woken, in the order they woke; dead ones drop out.
    void Register(Canvas& canvas) { canvases_.emplace_back(canvas); }
    std::vector<Canvas*> LiveCanvases();

    // The main camera, looked up once a frame while it stays the main one (the search visits every
    // component, and rectangles ask for it often).
    static Camera* MainCamera();

private:
    Ref<Camera> camera_;
    int cameraFrame_ = -1;
    bool hooked_ = false;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
