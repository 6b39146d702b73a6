#pragma once
#include <cstdint>

#include "engine/core/engine.h"

namespace engine {

// Hooks the UI into the frame once the first canvas wakes: pointer events before Update, layout
// after LateUpdate, and the canvases' draw commands.
class UiService : public Service {
public:
    static void Ensure();

private:
    bool hooked_ = false;
};

}  // namespace engine
