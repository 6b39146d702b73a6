// GamesController: every way into a game, an album or the introduction.
#include "menus/games_controller.h"

#include "core/root.h"
#include "core/scene_names.h"
#include "menus/screen_actions.h"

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

void GamesController::EnterGame(const std::string& scene, const char* jenisMenulis, bool drawOrder) {
    Root* root = menus::RootOrWarn("GamesController");
    if (!root) return;
    root->playSfx("button");
    if (jenisMenulis) root->jenisMenulis = jenisMenulis;
    menus::ChangeScene(scene);
    if (drawOrder) root->RandomGenerator(Root::kQuestionOrderGames);
    root->ChangeMusic(Root::kGameMusic);
    root->InterAdsCounterIncrease();
}

void GamesController::IntroPress() { EnterGame(scenes::kIntro, nullptr, false); }
void GamesController::BalonPress() { EnterGame(scenes::kGameBalonHuruf, nullptr, true); }
void GamesController::Menulis1Press() { EnterGame(scenes::kPilihHurufBesar, "huruf", true); }
void GamesController::Menulis2Press() { EnterGame(scenes::kPilihHurufKecil, "angka", true); }
void GamesController::BayanganPress() { EnterGame(scenes::kGameBayanganHuruf, nullptr, true); }
void GamesController::MenjodohkanPress() { EnterGame(scenes::kGameMenjodohkan, nullptr, true); }

void GamesController::HomePress() {
    Root* root = menus::RootOrWarn("GamesController");
    if (!root) return;
    root->playSfx("button");
    menus::ChangeScene(scenes::kMenu);
}
