// The shared quiz screen parts; a widget the scene did not set is skipped with a warning.
#include "games/quiz/quiz_screen.h"

#include <algorithm>

#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "games/quiz/quiz_rules.h"
#include "navigation/scene_fader.h"

namespace quiz {

// Carries out the visible and audible steps of a quiz controller's screen. Widgets are passed in
// on each call, so the object itself keeps only the owner's name for its warnings. Write, Show and
// PlayState each handle one widget and its null case; Blink, BeginPraise and ShowEndPanel are
// built from them, so one absent widget does not stop the steps after it. Sounds and the voice
// language come from Root, and without a Root they are skipped silently.
void QuizScreen::Warn(const std::string& what) const { engine::Debug::LogWarning(owner_ + ": " + what); }

void QuizScreen::Write(const engine::Ref<engine::Text>& widget, const char* field, const std::string& value) const {
    if (widget)
        widget->text = value;
    else
        Warn(std::string(field) + " is not set");
}

void QuizScreen::Show(const engine::Ref<engine::GameObject>& object, const char* field, bool visible,
                      Placement placement) const {
    if (!object) return Warn(std::string(field) + " is not set");
    object->SetActive(visible);
    if (placement == Placement::InFront) object->transform().SetAsLastSibling();
}

void QuizScreen::PlayState(const engine::Ref<engine::Animator>& animator, const char* field,
                           const std::string& state) const {
    if (animator)
        animator->Play(state);
    else
        Warn(std::string(field) + " is not set");
}

void QuizScreen::ShowLevelDots(const std::vector<engine::Ref<engine::GameObject>>& dots, int count) const {
    // With ten dots and a count of 11, ten are lit and the warning follows; a count of 0 or less
    // lights none. Dots are only switched on here, so a smaller count does not put out lit ones.
    int shown = std::min(count, static_cast<int>(dots.size()));
    for (int i = 0; i < shown; ++i)
        if (dots[i]) dots[i]->SetActive(true);
    if (count > static_cast<int>(dots.size())) Warn("only " + std::to_string(dots.size()) + " level dots are set");
}

void QuizScreen::Blink(const engine::Ref<engine::Animator>& blinkAnim) const {
    PlayState(blinkAnim, "BlinkAnim", "Blink");
}

void QuizScreen::Blink(const engine::Ref<engine::GameObject>& blinkBox,
                       const engine::Ref<engine::Animator>& blinkAnim) const {
    if (blinkBox)
        blinkBox->transform().SetAsLastSibling();
    else
        Warn("BlinkBox is not set");
    Blink(blinkAnim);
}

void QuizScreen::BeginPraise(const engine::Ref<engine::GameObject>& animBox, Placement placement) const {
    if (Root* root = Root::instance()) {
        // 0 stands for "no recording", so both first-praise constants must be non-zero.
        const int first = root->noBahasa == Root::kIndonesian ? Root::kFirstPraise
                          : root->noBahasa == Root::kEnglish  ? Root::kFirstEnglishPraise
                                                              : 0;
        if (first) root->pujianSfx(engine::Random::Range(first, first + Root::kPraisePerLanguage));
    }
    Show(animBox, "AnimBox", true, placement);
}

int QuizScreen::ShowEndPanel(const EndPanel& panel, int totalSkor, const std::string& bestKey,
                             Placement placement) const {
    if (Root* root = Root::instance()) root->playSfx("komplit");
    Show(panel.EndBox, "EndBox", true, placement);
    Write(panel.EndScore, "EndScore", " " + std::to_string(totalSkor));
    // Recorded before EndBest is written, so a new record shows at once: with 80 stored and a
    // score of 94, the panel shows 94.
    int best = RecordBestScore(bestKey, totalSkor);
    Write(panel.EndBest, "EndBest", " " + std::to_string(best));
    for (const std::string& state : StarStates(totalSkor)) PlayState(panel.Bintang, "Bintang", state);
    return best;
}

// Control returns to the caller after the request; LeaveToGameSelection, for one, changes the
// music afterwards.
void QuizScreen::FadeTo(const std::string& scene) const {
    if (auto* fader = SceneFader::instance())
        fader->LoadLevel(scene);
    else
        Warn("no scene fader is live; cannot change to '" + scene + "'");
}

}  // namespace quiz
