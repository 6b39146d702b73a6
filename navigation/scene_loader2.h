// SceneLoader2: the persistent canvas-fade loader.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"

// A persistent full-screen overlay that fades in over the scene, loads the next one while it
// covers the screen, and fades out once the new scene is there.
class SceneLoader2 : public engine::Behaviour {
public:
    enum class FadeType { FADE_IN = 0, FADE_OUT = 1 };

    SceneLoader2();

    static SceneLoader2* instance();

    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Callers start it on one of their own behaviours and do not wait for it.
    engine::Routine LoadScene(std::string sceneName);
    engine::Routine CanvasFade(FadeType fadeType);
    void OnSceneLoaded(engine::Scene& scene);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<engine::Scene&>::Id subscription_ = 0;
};
