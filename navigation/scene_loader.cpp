// SceneLoader: a plain scene load without a fade.
#include "navigation/scene_loader.h"

#include "engine/core/scene.h"

engine::Routine SceneLoader::LoadSceneAsync(std::string sceneName) {
    if (sceneName.empty()) co_return;
    engine::SceneManager::LoadScene(sceneName);
    co_await engine::NextFrame{};
}
