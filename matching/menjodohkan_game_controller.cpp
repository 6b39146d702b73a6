// Level start, wrong moves, praise between levels and the end box of the matching game.
#include "matching/menjodohkan_game_controller.h"

#include <algorithm>
#include <string>

#include "core/root.h"
#include "core/view_check.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "navigation/scene_fader.h"
#include "scenes/scene_names.h"

namespace {

void Warn(const std::string& what) { engine::Debug::LogWarning("MenjodohkanGameController: " + what); }

// Empty references were reported once at start; uses just skip them.
void Write(const engine::Ref<engine::Text>& widget, const std::string& value) {
    if (widget) widget->text = value;
}

void ShowInFront(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    object->SetActive(true);
    object->transform().SetAsLastSibling();
}

void PlayState(const engine::Ref<engine::Animator>& animator, const std::string& state) {
    if (animator) animator->Play(state);
}

void FadeTo(const std::string& scene) {
    if (auto* fader = SceneFader::instance())
        fader->StartCoroutine(fader->FadeInOut(scene));
    else
        Warn("no scene fader is live; cannot change to '" + scene + "'");
}

}  // namespace

int MenjodohkanGameController::ScoreFor(int kesalahan) { return std::max(100 - 2 * kesalahan, 5); }

void MenjodohkanGameController::Start() {
    Root* root = Root::instance();
    app::CheckView("MenjodohkanGameController",
                   {{"lvShow", lvShow}, {"scoreShow", scoreShow}, {"EndScore", EndScore}, {"EndBest", EndBest},
                    {"BlinkBox", BlinkBox}, {"EndBox", EndBox}, {"AnimBox", AnimBox}, {"Bintang", Bintang},
                    {"BlinkAnim", BlinkAnim}});
    if (!root) return Warn("no application object is live; the level is not set up");
    root->RequestBannerAd();
    root->stopSfx();
    if (root->terpasang == 0) {
        root->playSfx("menjodohkan");
        root->terpasang = 1;
    }
    Write(lvShow, "Level " + std::to_string(root->tingkat));
    Write(scoreShow, "Kesalahan : " + std::to_string(root->kesalahan));
    const int dots = std::min(root->tingkat, static_cast<int>(buletanObject.size()));
    for (int i = 0; i < dots; ++i)
        if (buletanObject[static_cast<std::size_t>(i)]) buletanObject[static_cast<std::size_t>(i)]->SetActive(true);
    if (root->tingkat > static_cast<int>(buletanObject.size()))
        Warn("only " + std::to_string(buletanObject.size()) + " level dots are set");
}

void MenjodohkanGameController::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToGameSelection);
}

void MenjodohkanGameController::TambahKesalahan() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; the wrong move is not counted");
    root->playSfx("salah");
    if (BlinkBox) BlinkBox->transform().SetAsLastSibling();
    PlayState(BlinkAnim, "Blink");
    root->kesalahan += 1;
    Write(scoreShow, "Kesalahan : " + std::to_string(root->kesalahan));
}

engine::Routine MenjodohkanGameController::ShowAnimBox() {
    if (Root* root = Root::instance()) {
        const int first = root->noBahasa == Root::kIndonesian ? Root::kFirstPraise
                          : root->noBahasa == Root::kEnglish  ? Root::kFirstEnglishPraise
                                                              : 0;
        if (first != 0) root->pujianSfx(engine::Random::Range(first, first + Root::kPraisePerLanguage));
    }
    ShowInFront(AnimBox);
    co_await engine::WaitForSeconds(1.3f);
    FadeTo(scenes::kGameMenjodohkan);
    engine::Debug::Log("animbox");
}

void MenjodohkanGameController::ShowEndBox() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; the end box is not shown");
    root->playSfx("komplit");
    ShowInFront(EndBox);
    totalSkor = ScoreFor(root->kesalahan);
    Write(EndScore, " " + std::to_string(totalSkor));
    int best = engine::PlayerPrefs::GetInt(kBestScoreKey, 0);
    if (best < totalSkor) {
        best = totalSkor;
        engine::PlayerPrefs::SetInt(kBestScoreKey, best);
    }
    Write(EndBest, " " + std::to_string(best));
    if (totalSkor >= 70) PlayState(Bintang, "Bintang3");
    if (totalSkor > 50 && totalSkor <= 70) PlayState(Bintang, "Bintang2");
    if (totalSkor <= 50) PlayState(Bintang, "Bintang1");
}

void MenjodohkanGameController::BackPress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; back is ignored");
    root->playSfx("button");
    root->NormalizeVar();
    FadeTo(scenes::kPilihPermainan);
    root->ChangeMusic(Root::kMenuMusic);
}

void MenjodohkanGameController::HelpPress() {
    Root* root = Root::instance();
    if (!root) return;
    root->playSfx("button");
    root->playSfx("menjodohkan");
}

void MenjodohkanGameController::EndBoxContinuePress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; continue is ignored");
    root->RandomGenerator(Root::kQuestionOrderGames);
    root->NormalizeVar();
    root->playSfx("button");
    FadeTo(scenes::kGameMenjodohkan);
}

void MenjodohkanGameController::EndBoxMenuPress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; menu is ignored");
    root->NormalizeVar();
    root->playSfx("button");
    FadeTo(scenes::kPilihPermainan);
    root->ChangeMusic(Root::kMenuMusic);
}
