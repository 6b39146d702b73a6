// TebakSuaraGameController: the balloon game's questions, answers, praise and end panel.
#include "games/balloon/tebak_suara_game_controller.h"

#include <algorithm>
#include <numeric>

#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "games/balloon/balloon_question.h"
#include "games/quiz/quiz_flow.h"
#include "games/quiz/quiz_rules.h"

// Runs one question of the letter-and-balloon game per scene load. Start reads the progress kept
// in Root, picks the question value, deals four shuffled balloon pictures onto the buttons and
// starts the spoken question. A press moves the level on first, compares the picture's name with
// the expected one, and then either waits and fades back to this same scene or opens the end
// panel. Whatever must outlast a question therefore belongs in Root, not in a member here.
TebakSuaraGameController::TebakSuaraGameController() : screen_("TebakSuaraGameController") {}

void TebakSuaraGameController::Start() {
    Root* root = Root::instance();
    if (!root) {
        screen_.Warn("no application object is live; the question is not set up");
        return;
    }
    root->showBannerAd();
    root->stopSfx();

    screen_.Write(benarShow, "benarShow", "Benar : " + std::to_string(root->kebenaran));
    screen_.Write(lvShow, "lvShow", std::to_string(root->tingkat) + "/10");
    screen_.Write(salahShow, "salahShow", "Salah : " + std::to_string(root->kesalahan));
    screen_.Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
    screen_.ShowLevelDots(buletanObject, root->tingkat);
    screen_.Show(Penutup, "Penutup", false);

    // FillQuestion appends, so the list has to be empty here, or pictures left in it would be
    // dealt as well.
    kepinganGambar_ = {};
    int value = QuestionValue(*root);
    FillQuestion(value);
    // Started after FillQuestion because the sound reads namaTebakan_ when it speaks the letter.
    StartCoroutine(PlayQuestionSounds());
    screen_.Write(soalShow, "soalShow", "Yang Manakah Huruf " + namaTebakan_ + "?");
    // Only the dealt list is shuffled. jawabanGambar keeps its order, since FillQuestion takes a
    // run of neighbours from it by index.
    Shuffle(kepinganGambar_);
    // The shorter list ends the loop: with three pictures for four balloons, the fourth keeps the
    // sprite it had.
    for (std::size_t i = 0; i < klikObject.size() && i < kepinganGambar_.size(); ++i) {
        engine::Image* image = klikObject[i] ? klikObject[i]->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->sprite = kepinganGambar_[i];
        else
            screen_.Warn("klikObject" + std::to_string(i) + " has no image");
    }
    engine::Debug::Log(std::to_string(value) + " " + namaTebakan_);
}

void TebakSuaraGameController::Update() {
    Root* root = Root::instance();
    if (!root) return;
    // Leaving by the back key: an answer's feedback must not follow with its own reload.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) StopAllCoroutines();
    root->AndroidBackPress(Root::kBackToGameSelection);
}

// The level itself is the index, so level 3 reads entry 3, while the shadow game subtracts one. An
// order that is absent or too short is replaced in Root itself, so later loads read the same
// replacement.
int TebakSuaraGameController::QuestionValue(Root& root) {
    int index = root.tingkat;
    bool usable = root.noAcakGambar && index >= 0 && index < static_cast<int>(root.noAcakGambar->size());
    if (!usable) {
        // Only a scene opened on its own gets here; a plain order keeps such runs repeatable.
        screen_.Warn("no question order covers question " + std::to_string(index) + "; using 1 to 30 in order");
        std::vector<int> order(30);
        std::iota(order.begin(), order.end(), 1);
        root.noAcakGambar = std::move(order);
        // The new order has entries 0 to 29: level -1 reads entry 0 (value 1) and level 40 reads
        // entry 29 (value 30).
        index = std::clamp(index, 0, 29);
    }
    int value = (*root.noAcakGambar)[index];
    // QuestionFor does no range check for its callers, so a 0 or a 34 becomes 1 before it gets
    // there.
    if (value < balloon::kQuestionValueMin || value > balloon::kQuestionValueMax) {
        screen_.Warn("question value " + std::to_string(value) + " is out of range; asking 1");
        value = balloon::kQuestionValueMin;
    }
    return value;
}

void TebakSuaraGameController::FillQuestion(int value) {
    balloon::BalloonQuestion q = balloon::QuestionFor(value);
    // With a first picture of 8 this takes entries 8 to 11. An entry past the end is skipped,
    // which leaves fewer pictures to deal.
    for (int i = q.firstPicture; i < q.firstPicture + balloon::kBalloonCount; ++i) {
        if (i < static_cast<int>(jawabanGambar.size()))
            kepinganGambar_.push_back(jawabanGambar[i]);
        else
            screen_.Warn("jawabanGambar has no entry " + std::to_string(i));
    }
    jawabanBenar_ = q.jawabanBenar;
    namaTebakan_ = q.letter;
}

// Swaps each position with a random one at or after it, so no picture is lost or doubled. In a
// list of four, position 1 swaps with 1, 2 or 3. An empty list is left as it is.
void TebakSuaraGameController::Shuffle(std::vector<engine::SpritePtr>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        engine::SpritePtr temp = list[i];
        // The upper bound must be exclusive, because j indexes the list.
        int j = engine::Random::Range(i, count);
        list[i] = list[j];
        list[j] = temp;
    }
}

void TebakSuaraGameController::TombolPress(engine::Button& button) {
    Root* root = Root::instance();
    if (!root) {
        screen_.Warn("no application object is live; the press is ignored");
        return;
    }
    // Right and wrong answers both finish the question, so the level rises before the answer is
    // judged. Going from 9 to 10 gives Praise, from 10 to 11 EndPanel.
    const quiz::Next next = quiz::CountFinishedQuestion(*root);
    engine::Image* image = button.GetComponent<engine::Image>();
    // The match is by sprite name, so the shuffled position does not matter. A button without an
    // image or sprite counts as wrong.
    bool correct = image && image->sprite && image->sprite->name == jawabanBenar_;
    if (correct) {
        root->playSfx("korek");
        // Raised before ShowEndBox, which computes the score from it; otherwise a right last
        // answer would be left out.
        root->kebenaran++;
        screen_.Write(benarShow, "benarShow", "Benar : " + std::to_string(root->kebenaran));
        if (next == quiz::Next::Praise) StartCoroutine(ShowAnimBox());
        if (next == quiz::Next::EndPanel) ShowEndBox();
        PopBalloon(button);
    } else {
        if (next == quiz::Next::Praise) StartCoroutine(ShowLoseBox());
        if (next == quiz::Next::EndPanel) ShowEndBox();
    }
    screen_.Show(Penutup, "Penutup", true);
}

void TebakSuaraGameController::PopBalloon(engine::Button& button) {
    if (Balon) Balon->transform().SetPosition(button.transform().position());
    engine::Color faded = engine::Color::white();
    if (auto* image = button.GetComponent<engine::Image>()) {
        // BalloonLetter copies the balloon's alpha to its label, so the letter vanishes along with
        // the picture.
        image->color.a = 0;
        faded = image->color;
    }
    for (std::size_t k = 0; k < klikObject.size(); ++k) {
        // The button's position in klikObject picks its companion in box, so both lists must stay
        // in the same order. A button not in the list fades no companion.
        if (klikObject[k].get() != &button) continue;
        if (k < box.size() && box[k])
            if (auto* companion = box[k]->GetComponent<engine::Image>()) companion->color = faded;
    }
    screen_.Show(Balon, "Balon", true);
}

// The flag is true while the question is being spoken, so repeated presses do not overlap the
// sound.
void TebakSuaraGameController::TombolSpeakerQuestion() {
    if (!adaSuaraPertanyaan_) StartCoroutine(PlayQuestionSounds());
}

void TebakSuaraGameController::HelpPress() {
    if (Root* root = Root::instance()) {
        root->playSfx("button");
        root->playSfx(root->prompt("balon"));
    }
}

void TebakSuaraGameController::BackPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; back is ignored");
    quiz::LeaveToGameSelection(*root, screen_);
}

void TebakSuaraGameController::EndBoxContinuePress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; continue is ignored");
    quiz::StartNewGame(*root, screen_, kSceneName);
}

void TebakSuaraGameController::EndBoxMenuPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; menu is ignored");
    quiz::EndToGameSelection(*root, screen_);
}

engine::Routine TebakSuaraGameController::PlayQuestionSounds() {
    // The flag goes in by reference and is switched by the routine itself. The final false means
    // this game never marks the long form as heard, so while terpasang is 0 a replay speaks the
    // prompt again.
    return quiz::PlayQuestionSound(adaSuaraPertanyaan_, {"balon", 2.0f, false}, [this] { return namaTebakan_; });
}

// The level was already raised by TombolPress, so loading the same scene again brings the next
// question.
engine::Routine TebakSuaraGameController::ShowAnimBox() {
    screen_.BeginPraise(AnimBox, quiz::Placement::AsAuthored);
    co_await engine::WaitForSeconds(quiz::kPraiseSeconds);
    screen_.FadeTo(kSceneName);
}

// The mistake is stored in Root before the wait, so the reloaded scene shows the new count.
engine::Routine TebakSuaraGameController::ShowLoseBox() {
    screen_.Blink(BlinkAnim);
    if (Root* root = Root::instance()) {
        root->playSfx("salah");
        root->kesalahan++;
        screen_.Write(salahShow, "salahShow", "Salah : " + std::to_string(root->kesalahan));
    }
    co_await engine::WaitForSeconds(1.0f);
    screen_.FadeTo(kSceneName);
}

void TebakSuaraGameController::ShowEndBox() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the end panel is not shown");
    // Seven right answers give 70, for which StarStates asks for three stars and then two.
    totalSkor_ = quiz::ScoreFromCorrect(root->kebenaran);
    screen_.ShowEndPanel({EndBox, EndScore, EndBest, Bintang}, totalSkor_, kBestScoreKey, quiz::Placement::AsAuthored);
}
