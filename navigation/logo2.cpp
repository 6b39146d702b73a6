// Logo2: the splash that leaves through the canvas-fade loader.
#include "navigation/logo2.h"

#include "engine/core/debug.h"
#include "engine/core/routine.h"
#include "navigation/scene_loader2.h"

// Waits sleepTime seconds, then runs the canvas-fade loader's routine on this object to open
// nextSceneName. LoadScene is exposed by name because Invoke asks for it by name.
Logo2::Logo2() { Expose("LoadScene", [this] { LoadScene(); }); }

void Logo2::Start() { Invoke("LoadScene", sleepTime); }

void Logo2::LoadScene() {
    if (nextSceneName.empty()) return;
    SceneLoader2* loader = SceneLoader2::instance();
    if (!loader) {
        engine::Debug::LogWarning("Logo2 found no SceneLoader2; staying on the splash");
        return;
    }
    StartCoroutine(loader->LoadScene(nextSceneName));
}
