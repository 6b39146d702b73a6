// Logo: the splash's wait and its load of the next scene.
#include "navigation/logo.h"

#include "engine/core/scene.h"

Logo::Logo() { Expose("LoadScene", [this] { LoadScene(); }); }

void Logo::Start() { Invoke("LoadScene", sleepTime); }

void Logo::LoadScene() {
    if (!nextSceneName.empty()) engine::SceneManager::LoadScene(nextSceneName);
}
