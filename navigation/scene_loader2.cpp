// SceneLoader2: the canvas fade in, the load, the fade out.
#include "navigation/scene_loader2.h"

#include <algorithm>
#include <cmath>

#include "core/instance_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kDelay = 0.03f;

// Ten float steps of 0.1 do not land exactly on 0 or 1; keep the alpha on the step grid so a
// full fade is ten steps.
float StepAlpha(float alpha, float step) {
    float next = std::clamp(alpha + step, 0.0f, 1.0f);
    float onGrid = std::round(next / kStep) * kStep;
    return std::fabs(next - onGrid) < 1e-4f ? std::clamp(onGrid, 0.0f, 1.0f) : next;
}

}  // namespace

SceneLoader2::SceneLoader2() = default;

SceneLoader2* SceneLoader2::instance() { return app::InstanceOf<SceneLoader2>().get(); }

void SceneLoader2::Awake() {
    if (!app::ClaimPersistentInstance(*this)) return;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    engine::Ref<SceneLoader2> self(this);
    subscription_ = engine::SceneManager::sceneLoaded().AddListener([self](engine::Scene& scene) {
        if (self) self->OnSceneLoaded(scene);
    });
}

void SceneLoader2::OnDestroy() {
    if (subscription_ == 0) return;
    engine::SceneManager::sceneLoaded().RemoveListener(subscription_);
    subscription_ = 0;
}

engine::Routine SceneLoader2::LoadScene(std::string sceneName) {
    // Runs on the caller's behaviour, so it checks that the loader is still there after each wait.
    engine::Ref<SceneLoader2> self(this);
    gameObject().SetActive(true);
    co_await engine::NextFrame{};
    if (!self || sceneName.empty()) co_return;
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        co_await StartCoroutine(CanvasFade(FadeType::FADE_IN));
        if (!self) co_return;
    }
    engine::SceneManager::LoadScene(sceneName);
}

engine::Routine SceneLoader2::CanvasFade(FadeType fadeType) {
    if (!canvasGroup) co_return;
    canvasGroup->blocksRaycasts = true;
    const bool in = fadeType == FadeType::FADE_IN;
    const float step = in ? kStep : -kStep;
    while (canvasGroup && (in ? canvasGroup->alpha < 1 : canvasGroup->alpha > 0)) {
        co_await engine::WaitForSeconds(kDelay);
        if (canvasGroup) canvasGroup->alpha = StepAlpha(canvasGroup->alpha, step);
    }
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (!in) gameObject().SetActive(false);
}

void SceneLoader2::OnSceneLoaded(engine::Scene&) {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    // While the overlay is switched off (loads made by others) it waits, opaque but hidden.
    if (gameObject().activeInHierarchy()) StartCoroutine(CanvasFade(FadeType::FADE_OUT));
}
