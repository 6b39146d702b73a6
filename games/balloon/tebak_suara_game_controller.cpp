#include "games/balloon/tebak_suara_game_controller.h"

#include <algorithm>
#include <any>
#include <numeric>

#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "games/balloon/balloon_question.h"
#include "navigation/scene_fader.h"

namespace {

constexpr int kQuestions = 10;

void Warn(const std::string& what) { engine::Debug::LogWarning("TebakSuaraGameController: " + what); }

void Write(const engine::Ref<engine::Text>& widget, const char* field, const std::string& value) {
    if (widget)
        widget->text = value;
    else
        Warn(std::string(field) + " is not set");
}

void Show(const engine::Ref<engine::GameObject>& object, const char* field, bool visible) {
    if (object)
        object->SetActive(visible);
    else
        Warn(std::string(field) + " is not set");
}

void PlayState(const engine::Ref<engine::Animator>& animator, const char* field, const std::string& state) {
    if (animator)
        animator->Play(state);
    else
        Warn(std::string(field) + " is not set");
}

// The fade runs on the fader, so it outlives this scene.
void FadeTo(const std::string& scene) {
    if (auto* fader = SceneFader::instance())
        fader->StartCoroutine(fader->FadeInOut(scene));
    else
        Warn("no scene fader is live; cannot change to '" + scene + "'");
}

engine::Color Transparent(engine::Color c) {
    c.a = 0;
    return c;
}

}  // namespace

TebakSuaraGameController::TebakSuaraGameController() {
    Expose("TombolSpeakerQuestion", [this] { TombolSpeakerQuestion(); });
    Expose("HelpPress", [this] { HelpPress(); });
    Expose("BackPress", [this] { BackPress(); });
    Expose("EndBoxContinuePress", [this] { EndBoxContinuePress(); });
    Expose("EndBoxMenuPress", [this] { EndBoxMenuPress(); });
    Expose("ShowEndBox", [this] { ShowEndBox(); });
    ExposeWithArg("TombolPress", [this](const std::any& arg) {
        if (auto* button = std::any_cast<engine::Button*>(&arg); button && *button) TombolPress(**button);
    });
    ExposeRoutine("PlayQuestionSounds", [this] { return PlayQuestionSounds(); });
    ExposeRoutine("ShowAnimBox", [this] { return ShowAnimBox(); });
    ExposeRoutine("ShowLoseBox", [this] { return ShowLoseBox(); });
}

void TebakSuaraGameController::Start() {
    Root* root = Root::instance();
    if (!root) {
        Warn("no application object is live; the question is not set up");
        return;
    }
    root->showBannerAd();
    root->stopSfx();

    Write(benarShow, "benarShow", "Benar : " + std::to_string(root->kebenaran));
    Write(lvShow, "lvShow", std::to_string(root->tingkat) + "/10");
    Write(salahShow, "salahShow", "Salah : " + std::to_string(root->kesalahan));
    Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
    ShowLevelDots(root->tingkat);
    Show(Penutup, "Penutup", false);

    kepinganGambar_ = {};
    int value = QuestionValue(*root);
    FillQuestion(value);
    StartCoroutine(PlayQuestionSounds());
    Write(soalShow, "soalShow", "Yang Manakah Huruf " + namaTebakan_ + "?");
    Shuffle(kepinganGambar_);
    for (std::size_t i = 0; i < klikObject.size() && i < kepinganGambar_.size(); ++i) {
        engine::Image* image = klikObject[i] ? klikObject[i]->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->sprite = kepinganGambar_[i];
        else
            Warn("klikObject" + std::to_string(i) + " has no image");
    }
    engine::Debug::Log(std::to_string(value) + " " + namaTebakan_);
}

void TebakSuaraGameController::Update() {
    Root* root = Root::instance();
    if (!root) return;
    // Leaving by the back key: an answer's feedback must not follow with its own reload.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) StopAllCoroutines();
    root->AndroidBackPress(2);
}

int TebakSuaraGameController::QuestionValue(Root& root) {
    int index = root.tingkat;
    bool usable = root.noAcakGambar && index >= 0 && index < static_cast<int>(root.noAcakGambar->size());
    if (!usable) {
        // Only a scene opened on its own gets here; a plain order keeps such runs repeatable.
        Warn("no question order covers question " + std::to_string(index) + "; using 1 to 30 in order");
        std::vector<int> order(30);
        std::iota(order.begin(), order.end(), 1);
        root.noAcakGambar = std::move(order);
        index = std::clamp(index, 0, 29);
    }
    int value = (*root.noAcakGambar)[index];
    if (value < balloon::kQuestionValueMin || value > balloon::kQuestionValueMax) {
        Warn("question value " + std::to_string(value) + " is out of range; asking 1");
        value = balloon::kQuestionValueMin;
    }
    return value;
}

void TebakSuaraGameController::FillQuestion(int value) {
    balloon::BalloonQuestion q = balloon::QuestionFor(value);
    for (int i = q.firstPicture; i < q.firstPicture + balloon::kBalloonCount; ++i) {
        if (i < static_cast<int>(jawabanGambar.size()))
            kepinganGambar_.push_back(jawabanGambar[i]);
        else
            Warn("jawabanGambar has no entry " + std::to_string(i));
    }
    jawabanBenar_ = q.jawabanBenar;
    namaTebakan_ = q.letter;
}

void TebakSuaraGameController::ShowLevelDots(int count) {
    int shown = std::min(count, static_cast<int>(buletanObject.size()));
    for (int i = 0; i < shown; ++i)
        if (buletanObject[i]) buletanObject[i]->SetActive(true);
    if (count > static_cast<int>(buletanObject.size()))
        Warn("only " + std::to_string(buletanObject.size()) + " level dots are set");
}

void TebakSuaraGameController::Shuffle(std::vector<engine::SpritePtr>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        engine::SpritePtr temp = list[i];
        int j = engine::Random::Range(i, count);
        list[i] = list[j];
        list[j] = temp;
    }
}

void TebakSuaraGameController::TombolPress(engine::Button& button) {
    Root* root = Root::instance();
    if (!root) {
        Warn("no application object is live; the press is ignored");
        return;
    }
    root->tingkat++;
    engine::Image* image = button.GetComponent<engine::Image>();
    bool correct = image && image->sprite && image->sprite->name == jawabanBenar_;
    if (correct) {
        root->playSfx("korek");
        root->kebenaran++;
        Write(benarShow, "benarShow", "Benar : " + std::to_string(root->kebenaran));
        if (root->tingkat <= kQuestions) StartCoroutine(ShowAnimBox());
        if (root->tingkat > kQuestions) ShowEndBox();
        PopBalloon(button);
    } else {
        if (root->tingkat <= kQuestions) StartCoroutine(ShowLoseBox());
        if (root->tingkat > kQuestions) ShowEndBox();
    }
    Show(Penutup, "Penutup", true);
}

void TebakSuaraGameController::PopBalloon(engine::Button& button) {
    if (Balon) Balon->transform().SetPosition(button.transform().position());
    engine::Color faded = engine::Color::white();
    if (auto* image = button.GetComponent<engine::Image>()) {
        faded = Transparent(image->color);
        image->color = faded;
    }
    for (std::size_t k = 0; k < klikObject.size(); ++k) {
        if (klikObject[k].get() != &button) continue;
        if (k < box.size() && box[k])
            if (auto* companion = box[k]->GetComponent<engine::Image>()) companion->color = faded;
    }
    Show(Balon, "Balon", true);
}

void TebakSuaraGameController::TombolSpeakerQuestion() {
    if (!adaSuaraPertanyaan_) StartCoroutine(PlayQuestionSounds());
}

void TebakSuaraGameController::HelpPress() {
    if (Root* root = Root::instance()) {
        root->playSfx("button");
        root->playSfx("help tebak suara");
    }
}

void TebakSuaraGameController::BackPress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; back is ignored");
    root->playSfx("button");
    root->NormalizeVar();
    FadeTo("PilihPermainan");
    root->ChangeMusic(0);
}

void TebakSuaraGameController::EndBoxContinuePress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; continue is ignored");
    root->RandomGenerator(2);
    root->NormalizeVar();
    root->playSfx("button");
    FadeTo(kSceneName);
}

void TebakSuaraGameController::EndBoxMenuPress() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; menu is ignored");
    root->NormalizeVar();
    root->playSfx("button");
    FadeTo("PilihPermainan");
    root->ChangeMusic(0);
}

engine::Routine TebakSuaraGameController::PlayQuestionSounds() {
    if (adaSuaraPertanyaan_) co_return;
    Root* root = Root::instance();
    if (!root) co_return;
    if (root->terpasang != 0) {
        adaSuaraPertanyaan_ = true;
        root->playNamaHuruf(namaTebakan_);
        co_await engine::WaitForSeconds(0.5f);
        adaSuaraPertanyaan_ = false;
        root = Root::instance();
        if (!root || root->terpasang != 0) co_return;
    }
    adaSuaraPertanyaan_ = true;
    // Both languages share the one recording; any other language only keeps the pause.
    if (root->noBahasa == 1 || root->noBahasa == 2) root->playSfx("balon");
    co_await engine::WaitForSeconds(2.0f);
    if ((root = Root::instance())) root->playNamaHuruf(namaTebakan_);
    co_await engine::WaitForSeconds(0.5f);
    adaSuaraPertanyaan_ = false;
}

engine::Routine TebakSuaraGameController::ShowAnimBox() {
    if (Root* root = Root::instance()) {
        if (root->noBahasa == 1) root->pujianSfx(engine::Random::Range(1, 5));
        if (root->noBahasa == 2) root->pujianSfx(engine::Random::Range(5, 9));
    }
    Show(AnimBox, "AnimBox", true);
    co_await engine::WaitForSeconds(1.3f);
    FadeTo(kSceneName);
}

engine::Routine TebakSuaraGameController::ShowLoseBox() {
    PlayState(BlinkAnim, "BlinkAnim", "Blink");
    if (Root* root = Root::instance()) {
        root->playSfx("salah");
        root->kesalahan++;
        Write(salahShow, "salahShow", "Salah : " + std::to_string(root->kesalahan));
    }
    co_await engine::WaitForSeconds(1.0f);
    FadeTo(kSceneName);
}

void TebakSuaraGameController::ShowEndBox() {
    Root* root = Root::instance();
    if (!root) return Warn("no application object is live; the end panel is not shown");
    root->playSfx("komplit");
    Show(EndBox, "EndBox", true);

    totalSkor_ = root->kebenaran * 10;
    Write(EndScore, "EndScore", " " + std::to_string(totalSkor_));

    int best = engine::PlayerPrefs::GetInt(kBestScoreKey, 0);
    if (best < totalSkor_) {
        engine::PlayerPrefs::SetInt(kBestScoreKey, totalSkor_);
        best = totalSkor_;
    }
    Write(EndBest, "EndBest", " " + std::to_string(best));

    if (totalSkor_ >= 70) PlayState(Bintang, "Bintang", "Bintang3");
    if (totalSkor_ >= 51 && totalSkor_ <= 70) PlayState(Bintang, "Bintang", "Bintang2");
    if (totalSkor_ <= 50) PlayState(Bintang, "Bintang", "Bintang1");
}
