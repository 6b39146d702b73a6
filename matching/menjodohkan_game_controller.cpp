// Level start, wrong moves, praise between levels and the end box of the matching game.
#include "matching/menjodohkan_game_controller.h"

#include <string>

#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "games/quiz/quiz_flow.h"
#include "games/quiz/quiz_rules.h"

// Runs one level of the matching game on counters that live in Root, so the level number and the
// mistakes survive the scene reload between levels. Start writes both out, and each wrong move
// raises the count and rewrites its text. A level is closed either by the praise routine, which
// fades to this same scene again, or by the end box, which turns the mistakes into a score.
// Methods that need Root fetch it anew and do nothing further without it.
void MenjodohkanGameController::Start() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the level is not set up");
    root->RequestBannerAd();
    root->stopSfx();
    // The spoken introduction, once a game: level 1 plays it, the reloads of later levels do not.
    if (root->terpasang == 0) {
        root->playSfx(root->prompt("menjodohkan"));
        root->terpasang = 1;
    }
    screen_.Write(lvShow, "lvShow", "Level " + std::to_string(root->tingkat));
    screen_.Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
    screen_.ShowLevelDots(buletanObject, root->tingkat);
}

void MenjodohkanGameController::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToGameSelection);
}

void MenjodohkanGameController::TambahKesalahan() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the wrong move is not counted");
    root->playSfx("salah");
    screen_.Blink(BlinkBox, BlinkAnim);
    // Raised before the text is written, so a wrong move at 2 mistakes shows "Kesalahan : 3".
    root->kesalahan += 1;
    screen_.Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
}

// Has to be run as a coroutine: the praise goes up first, the wait keeps it on screen, and only
// then does the fade begin.
engine::Routine MenjodohkanGameController::ShowAnimBox() {
    screen_.BeginPraise(AnimBox, quiz::Placement::InFront);
    co_await engine::WaitForSeconds(quiz::kPraiseSeconds);
    screen_.FadeTo(scenes::kGameMenjodohkan);
    engine::Debug::Log("animbox");
}

void MenjodohkanGameController::ShowEndBox() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the end box is not shown");
    // Worked out from the mistakes of the whole game, not of the last level, and set first because
    // the panel call takes it as an argument.
    totalSkor = quiz::ScoreFromMistakes(root->kesalahan);
    screen_.ShowEndPanel({EndBox, EndScore, EndBest, Bintang}, totalSkor, kBestScoreKey, quiz::Placement::InFront);
}

void MenjodohkanGameController::BackPress() {
    if (Root* root = Root::instance()) quiz::LeaveToGameSelection(*root, screen_);
}

void MenjodohkanGameController::HelpPress() {
    Root* root = Root::instance();
    if (!root) return;
    root->playSfx("button");
    root->playSfx(root->prompt("menjodohkan"));
}

void MenjodohkanGameController::EndBoxContinuePress() {
    if (Root* root = Root::instance()) quiz::StartNewGame(*root, screen_, scenes::kGameMenjodohkan);
}

void MenjodohkanGameController::EndBoxMenuPress() {
    if (Root* root = Root::instance()) quiz::EndToGameSelection(*root, screen_);
}
