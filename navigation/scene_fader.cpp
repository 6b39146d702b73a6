// SceneFader: the single instance and FadeInOut.
#include "navigation/scene_fader.h"

#include "core/instance_slot.h"
#include "engine/core/scene.h"
#include "navigation/coroutine_util.h"

// Covers the screen, waits one second, loads the scene, waits 0.7 seconds more and removes the
// cover. The waits follow real time, so a stopped game clock does not hold them up. The object
// claims a persistent place in Awake because the routine must go on after the load.
SceneFader::SceneFader() {
    ExposeWithArg("LoadLevel", [this](const std::any& arg) {
        if (auto* level = std::any_cast<std::string>(&arg)) LoadLevel(*level);
    });
}

SceneFader* SceneFader::instance() { return app::InstanceOf<SceneFader>().get(); }

void SceneFader::Awake() { MakeSingleton(); }

void SceneFader::MakeSingleton() {
    app::ClaimPersistentInstance(*this);
}

void SceneFader::LoadLevel(const std::string& level) { StartCoroutine(FadeInOut(level)); }

// Takes its own copy of the name, since it still needs it after LoadLevel has returned.
engine::Routine SceneFader::FadeInOut(std::string level) {
    if (fadePanel) fadePanel->SetActive(true);
    if (fadeAnim) fadeAnim->Play("FadeIn");
    co_await StartCoroutine(CoroutineUtil::WaitForRealSeconds(1.0f));
    engine::SceneManager::LoadScene(level);
    if (fadeAnim) fadeAnim->Play("FadeOut");
    co_await StartCoroutine(CoroutineUtil::WaitForRealSeconds(0.7f));
    if (fadePanel) fadePanel->SetActive(false);
}
