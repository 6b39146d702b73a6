// GameController: counters, praise box and end panel of a generic level screen.
#include "menus/game_controller.h"

#include <string>

#include "core/root.h"
#include "core/scene_names.h"
#include "menus/screen_actions.h"
#include "navigation/scene_fader.h"

namespace {
// Drives a generic level screen: it shows the level and mistake counters kept in Root, and opens
// the praise box or the end panel when told to. The constructor exposes the handlers by name, so
// buttons and clips can reach them without knowing the class. Both the praise routine and the
// continue button load the scene named here, the prefix followed by "1".
std::string FirstLevel() { return std::string(scenes::kGamePrefix) + "1"; }
}  // namespace

GameController::GameController() {
    Expose("TambahKesalahan", [this] { TambahKesalahan(); });
    ExposeRoutine("ShowAnimBox", [this] { return ShowAnimBox(); });
    Expose("ShowEndBox", [this] { ShowEndBox(); });
    Expose("BackPress", [this] { BackPress(); });
    Expose("EndBoxContinuePress", [this] { EndBoxContinuePress(); });
    Expose("EndBoxMenuPress", [this] { EndBoxMenuPress(); });
}

void GameController::Start() {
    Root* root = menus::RootOrWarn("GameController");
    if (!root) return;
    if (lvShow) lvShow->text = "Level " + std::to_string(root->tingkat);
    ShowScore();
}

void GameController::ShowScore() {
    if (Root* root = Root::instance())
        if (scoreShow) scoreShow->text = "Kesalahan : " + std::to_string(root->kesalahan);
}

void GameController::TambahKesalahan() {
    if (Root* root = menus::RootOrWarn("GameController")) ++root->kesalahan;
    // Rewrites the text from Root rather than from a local copy, so the shown number cannot drift
    // from the stored one; without Root the old text stays.
    ShowScore();
}

engine::Routine GameController::ShowAnimBox() {
    // The praise box sounds the finishing chime (the app has no separate "win" sound).
    if (Root* root = Root::instance()) root->playSfx("komplit");
    if (AnimBox) AnimBox->SetActive(true);
    co_await engine::WaitForSeconds{2.0f};
    // The fade is started on the fader, not on this controller, so it does not depend on an object
    // of the scene being left. Without a fader no scene is loaded.
    if (auto* fader = SceneFader::instance()) fader->StartCoroutine(fader->FadeInOut(FirstLevel()));
}

void GameController::ShowEndBox() {
    if (EndBox) EndBox->SetActive(true);
}

void GameController::BackPress() {
    Root* root = menus::RootOrWarn("GameController");
    if (!root) return;
    root->playSfx("button");
    root->NormalizeVar();
    menus::ChangeScene(scenes::kMenu);
}

void GameController::EndBoxContinuePress() {
    Root* root = menus::RootOrWarn("GameController");
    if (!root) return;
    root->NormalizeVar();
    root->playSfx("button");
    menus::ChangeScene(FirstLevel());
}

void GameController::EndBoxMenuPress() {
    Root* root = menus::RootOrWarn("GameController");
    if (!root) return;
    root->NormalizeVar();
    root->playSfx("button");
    // Continuing goes back into a game and leaves the music alone; only this way out of the end
    // panel switches to the menu track.
    root->ChangeMusic(Root::kMenuMusic);
    menus::ChangeScene(scenes::kMenu);
}
