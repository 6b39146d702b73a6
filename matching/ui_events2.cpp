// Restart and scene loads go through the canvas-fade loader; the trash dialog clears the board.
#include "matching/ui_events2.h"


#include "core/scene_names.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "matching/confirm_dialog2.h"
#include "matching/game_manager2.h"
#include "navigation/scene_loader2.h"

namespace {
// Handles the matching screen's buttons. Scene changes all go through LoadThroughFade, which only
// warns when no loader is live. The trash dialog takes two steps: showing it switches the matching
// engine off, and the answer clears the board if wanted, hides the dialog and switches the engine
// on again.
void Warn(const std::string& what) { engine::Debug::LogWarning("UIEvents2: " + what); }
}  // namespace

void UIEvents2::LoadThroughFade(const std::string& scene) {
    SceneLoader2* loader = SceneLoader2::instance();
    if (!loader) return Warn("no canvas-fade loader is live; cannot load '" + scene + "'");
    StartCoroutine(loader->LoadScene(scene));
}

// Loads the active scene by its own name, which starts it afresh.
void UIEvents2::RestartClickEvent() { LoadThroughFade(engine::SceneManager::activeSceneName()); }

void UIEvents2::ShowTrashConfirmDialog() {
    if (GameManager2* gm = GameManager2::instance())
        gm->DisableGameManager();
    else
        Warn("no matching engine is live");
    engine::GameObject* go = engine::GameObject::Find(kTrashDialogName);
    // The object may be absent or lack the component; both end in the same warning.
    ConfirmDialog2* dialog = go ? go->GetComponent<ConfirmDialog2>() : nullptr;
    if (dialog)
        dialog->Show();
    else
        Warn(std::string("no active ") + kTrashDialogName + " with a ConfirmDialog2");
}

void UIEvents2::TrashConfirmDialogEvent(engine::GameObject* value) {
    if (!value) return;
    GameManager2* gm = GameManager2::instance();
    // The answer is told apart by the button object's name, so renaming a button in the scene
    // breaks its branch. Any other name clears nothing but still closes the dialog.
    if (value->name == "YesButton") {
        engine::Debug::Log("Trash Confirm Dialog : Yes button clicked");
        if (gm) gm->CleanScreen();
    } else if (value->name == "NoButton") {
        engine::Debug::Log("Trash Confirm Dialog : No button clicked");
    }
    if (auto* dialog = value->GetComponentInParent<ConfirmDialog2>())
        dialog->Hide();
    else
        Warn("'" + value->name + "' is in no ConfirmDialog2");
    // Comes last, so the board takes input again only after it was cleared and the dialog told to
    // hide.
    if (gm)
        gm->EnableGameManager();
    else
        Warn("no matching engine is live");
}

void UIEvents2::LoadMainScene() { LoadThroughFade(scenes::kMain); }

// The index is appended as plain digits without padding or a range check, so a scene with exactly
// that name must exist.
void UIEvents2::LoadLevel(int index) { LoadThroughFade(scenes::kLevelPrefix + std::to_string(index)); }

void UIEvents2::LeaveApp() { engine::Application::Quit(); }
