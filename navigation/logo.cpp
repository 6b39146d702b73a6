// The splash: waits, or is tapped away, then opens the next scene.
#include "navigation/logo.h"

#include "engine/core/input.h"
#include "engine/core/scene.h"

Logo::Logo() { Expose("LoadScene", [this] { LoadScene(); }); }

void Logo::Start() { Invoke("LoadScene", sleepTime); }

void Logo::Update() {
    // A child who wants to play need not wait for the logo. A shown ad takes the taps before this.
    if (skipped_ || !engine::Input::GetMouseButtonDown(0)) return;
    skipped_ = true;
    CancelInvoke("LoadScene");
    LoadScene();
}

void Logo::LoadScene() {
    if (!nextSceneName.empty()) engine::SceneManager::LoadScene(nextSceneName);
}
