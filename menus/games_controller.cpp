// GamesController: every way into a game, an album or the introduction.
#include "menus/games_controller.h"

#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "menus/screen_actions.h"

// Serves the game selection: Start silences leftover sounds before it plays the prompt, since the
// other order would cut the prompt off, and clears what the last game left in Root. A press by
// name is looked up in the card table and handed to the overload that takes a row, so a new card
// needs a row there and no new loading code.
void GamesController::Start() {
    Root* root = menus::RootOrWarn("GamesController");
    if (!root) return;
    root->stopSfx();
    root->playSfx(root->prompt("pilih permainan"));
    root->NormalizeVar();
    menus::DestroyShapeManager(*root);
    root->hideBannerAd();
    root->InterAdsCounterShow();
}

void GamesController::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToMenu);
}

void GamesController::Press(const menus::GameCard& card) {
    Root* root = menus::RootOrWarn("GamesController");
    if (!root) return;
    root->playSfx("button");
    // After Menulis2Press has set "angka", a BalonPress, whose row has null here, leaves "angka"
    // in place.
    if (card.jenisMenulis) root->jenisMenulis = card.jenisMenulis;
    menus::ChangeScene(card.scene);
    if (card.drawsOrder) root->RandomGenerator(Root::kQuestionOrderGames);
    root->ChangeMusic(card.music);
    root->InterAdsCounterIncrease();
}

void GamesController::Press(const std::string& card) {
    // The match is exact, including case, and the first row with the name wins.
    for (const menus::GameCard& row : menus::GameCards())
        if (card == row.name) return Press(row);
    engine::Debug::LogWarning("GamesController: no card '" + card + "'");
}

void GamesController::HomePress() {
    Root* root = menus::RootOrWarn("GamesController");
    if (!root) return;
    root->playSfx("button");
    menus::ChangeScene(scenes::kMenu);
}
