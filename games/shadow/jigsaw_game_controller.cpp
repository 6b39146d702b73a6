// The shadow game's controller: the question, its sound, wrong drops, praise, end panel and buttons.
#include "games/shadow/jigsaw_game_controller.h"

#include <algorithm>
#include <numeric>

#include "core/back_layer.h"
#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "games/quiz/quiz_flow.h"
#include "games/quiz/quiz_rules.h"
#include "games/shadow/shadow_question.h"

// Runs one question of the shadow game per scene load. Start takes the question value from the
// order in Root, derives the letter, the shadow and four answer pictures from it, and spreads the
// answers over the draggable objects. A wrong drop only adds a mistake and leaves the level alone,
// while the praise ends by loading this scene again. The ways out through the buttons and the back
// key first set leaving_, which keeps a waiting praise from loading the scene after all.
JigsawGameController::JigsawGameController() : screen_("JigsawGameController") {
    // The letters wrap after Z, so entry 1 is B, entry 26 is A again and entry 30 is E.
    for (int k = 0; k < static_cast<int>(kumpulanNama_.size()); ++k) kumpulanNama_[k] = shadow::LetterOf(k);
}

void JigsawGameController::Start() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the question is not set up");
    root->RequestBannerAd();
    root->stopSfx();

    screen_.Write(lvShow, "lvShow", "Level " + std::to_string(root->tingkat));
    screen_.Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
    const int value = QuestionValue(*root);
    // Indexing is safe only because QuestionValue has already forced the value into range. The
    // member is also what CurrentLetter falls back on, so it is set before the sound starts.
    askedLetter_ = kumpulanNama_[value];
    screen_.Write(SoalText, "SoalText", "Tariklah Gambar Berawalan Huruf " + askedLetter_ + "  Ke Dalam Bayangan");
    screen_.ShowLevelDots(buletanObject, root->tingkat);
    StartCoroutine(PlayQuestionSounds());

    // Position j holds the index of the drag object that gets picture j of the window. SetPictures
    // reads this, so the shuffle has to come before it.
    noAcakNoJawaban_ = {0, 1, 2, 3};
    const int count = static_cast<int>(noAcakNoJawaban_.size());
    for (int i = 0; i < count; ++i) {
        const int temp = noAcakNoJawaban_[i];
        // Drawing 2, 2, 3, 3 turns 0 1 2 3 into 2 1 0 3, then 2 0 1 3, then 2 0 3 1, and the last
        // swap changes nothing.
        const int j = engine::Random::Range(i, count);
        noAcakNoJawaban_[i] = noAcakNoJawaban_[j];
        noAcakNoJawaban_[j] = temp;
    }
    SetPictures(value);

    if (root->suaraSoal) {
        // The opening instruction is the question's own prompt ("bayangan"), spoken just above.
        root->suaraSoal = false;
    }
}

void JigsawGameController::Update() {
    Root* root = Root::instance();
    if (!root) return;
    if (!app::ScreenBackKeyDown()) return;
    // Must precede GoBack, or a praise that is still waiting could fade to this scene again during
    // the exit.
    Leave();
    root->GoBack(Root::kBackToGameSelection);
}

int JigsawGameController::QuestionValue(Root& root) {
    // Levels count from 1 and entries from 0, so level 1 reads entry 0. Level 0 gives -1, which
    // fails the check below.
    int index = root.tingkat - 1;
    const bool usable = root.noAcakGambar && index >= 0 && index < static_cast<int>(root.noAcakGambar->size());
    if (!usable) {
        // Only a scene opened on its own gets here; a plain order keeps such runs repeatable.
        screen_.Warn("no question order covers question " + std::to_string(root.tingkat) + "; using 1 to 30 in order");
        std::vector<int> order(30);
        std::iota(order.begin(), order.end(), 1);
        root.noAcakGambar = std::move(order);
        // The replacement has entries 0 to 29, so -1 becomes 0 and asks value 1.
        index = std::clamp(index, 0, 29);
    }
    int value = (*root.noAcakGambar)[index];
    if (value < shadow::kQuestionValueMin || value > shadow::kQuestionValueMax) {
        screen_.Warn("question value " + std::to_string(value) + " is out of range; asking 1");
        value = shadow::kQuestionValueMin;
    }
    return value;
}

// Follows the order and level as they are now, so the result can differ from askedLetter_ once
// either has changed. Unlike QuestionValue it replaces nothing and gives no warning; whatever it
// cannot look up yields the letter asked at Start.
std::string JigsawGameController::CurrentLetter() const {
    const Root* root = Root::instance();
    if (!root || !root->noAcakGambar) return askedLetter_;
    const int index = root->tingkat - 1;
    if (index < 0 || index >= static_cast<int>(root->noAcakGambar->size())) return askedLetter_;
    const int value = (*root->noAcakGambar)[index];
    if (value < shadow::kQuestionValueMin || value > shadow::kQuestionValueMax) return askedLetter_;
    return kumpulanNama_[value];
}

// For value 7 the window is entries 5 to 8 with the answer at j = 2. With noAcakNoJawaban_ at 2 0
// 3 1, that picture goes to dragObject3, and the shadow shows entry 7 too.
void JigsawGameController::SetPictures(int value) {
    const shadow::ShadowQuestion q = shadow::QuestionFor(value);
    auto picture = [this](int entry) -> engine::SpritePtr {
        // Only the upper end needs a check, as the window starts at 0 for value 1. Value 30
        // reaches up to entry 31, which takes all 32 pictures.
        if (entry < static_cast<int>(soalGambar.size())) return soalGambar[entry];
        screen_.Warn("soalGambar has no entry " + std::to_string(entry));
        return nullptr;
    };
    auto setImage = [this](const engine::Ref<engine::GameObject>& object, const std::string& field,
                           engine::SpritePtr sprite) {
        // The image may sit on the object itself or on a child of it.
        engine::Image* image = object ? object->GetComponentInChildren<engine::Image>() : nullptr;
        if (image)
            image->sprite = std::move(sprite);
        else
            screen_.Warn(field + " has no image");
    };
    for (int j = 0; j < shadow::kAnswers; ++j) {
        const int target = noAcakNoJawaban_[j];
        if (target < static_cast<int>(dragObject.size()))
            setImage(dragObject[target], "dragObject" + std::to_string(target), picture(q.window[j]));
        else
            screen_.Warn("dragObject" + std::to_string(target) + " is not set");
    }
    setImage(dropObject, "dropObject", picture(q.correctPicture));
}

void JigsawGameController::TombolSpeakerQuestion() {
    if (!adaSuaraPertanyaan_) StartCoroutine(PlayQuestionSounds());
}

engine::Routine JigsawGameController::PlayQuestionSounds() {
    // The final true sets terpasang once the long form has played to its end, so later questions
    // speak just the letter. The letter is looked up at the moment it is spoken.
    return quiz::PlayQuestionSound(adaSuaraPertanyaan_, {"bayangan", 4.0f, true}, [this] { return CurrentLetter(); });
}

// The count lives in Root and adds up over the questions of a game. The flash is shown even when
// no Root is live.
void JigsawGameController::TambahKesalahan() {
    screen_.Blink(BlinkBox, BlinkAnim);
    Root* root = Root::instance();
    if (!root) return;
    root->kesalahan++;
    screen_.Write(scoreShow, "scoreShow", "Kesalahan : " + std::to_string(root->kesalahan));
}

engine::Routine JigsawGameController::ShowAnimBox() {
    screen_.BeginPraise(AnimBox, quiz::Placement::InFront);
    co_await engine::WaitForSeconds(quiz::kPraiseSeconds);
    // Checked after the wait rather than before it, because a button or the back key can be
    // pressed in between.
    if (!leaving_) screen_.FadeTo(kSceneName);
}

void JigsawGameController::ShowEndBox() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; the end panel is not shown");
    // Three mistakes give 94. From 48 on the score stays at 5, the lowest possible.
    totalSkor_ = quiz::ScoreFromMistakes(root->kesalahan);
    screen_.ShowEndPanel({EndBox, EndScore, EndBest, Bintang}, totalSkor_, kBestScoreKey, quiz::Placement::InFront);
}

void JigsawGameController::BackPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; back is ignored");
    Leave();
    quiz::LeaveToGameSelection(*root, screen_);
}

// Speaks the instruction without a letter and does not touch adaSuaraPertanyaan_.
void JigsawGameController::HelpPress() {
    Root* root = Root::instance();
    if (!root) return;
    root->playSfx("button");
    root->playSfx(root->prompt("bayangan"));
}

void JigsawGameController::EndBoxContinuePress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; continue is ignored");
    // This exit also loads the game scene, but through StartNewGame, which draws a new order and
    // resets the play state first. A waiting praise must not add a fade of its own.
    Leave();
    quiz::StartNewGame(*root, screen_, kSceneName);
}

void JigsawGameController::EndBoxMenuPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; menu is ignored");
    Leave();
    quiz::EndToGameSelection(*root, screen_);
}
