// SceneLoader: plain scene change without a fade, for the tracing screens.
#pragma once
#include <string>

#include "engine/core/routine.h"

// Plain scene change without a fade, for the tracing screens; start it on one of your objects.
class SceneLoader {
public:
    static engine::Routine LoadSceneAsync(std::string sceneName);
};
