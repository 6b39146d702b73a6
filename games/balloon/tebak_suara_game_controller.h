// TebakSuaraGameController: the balloon game's controller.
#pragma once
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/quiz/quiz_screen.h"

class Root;

// The balloon game: the app speaks a letter and the child pops the balloon that carries it. Each
// question is one load of the scene; the progress between questions lives in the play state of
// the application object.
class TebakSuaraGameController : public engine::Behaviour {
public:
    TebakSuaraGameController();

    // Set by the scene.
    engine::Ref<engine::Text> benarShow;
    engine::Ref<engine::Text> lvShow;
    engine::Ref<engine::Text> salahShow;
    engine::Ref<engine::Text> scoreShow;
    engine::Ref<engine::Text> soalShow;
    engine::Ref<engine::Text> EndScore;
    engine::Ref<engine::Text> EndBest;
    engine::Ref<engine::GameObject> AnimBox;
    engine::Ref<engine::GameObject> EndBox;
    engine::Ref<engine::Animator> Bintang;
    engine::Ref<engine::Animator> BlinkAnim;
    engine::Ref<engine::GameObject> Penutup;
    engine::Ref<engine::GameObject> Balon;
    std::vector<engine::SpritePtr> jawabanGambar;        // "Balon_A".."Balon_Z", then "Balon_A".."Balon_J"
    std::vector<engine::Ref<engine::Button>> klikObject;  // the four balloons
    std::vector<engine::Ref<engine::GameObject>> box;     // their companion images, same order
    std::vector<engine::Ref<engine::GameObject>> buletanObject;  // ten level dots

    // Handlers.
    void TombolPress(engine::Button& button);
    void TombolSpeakerQuestion();
    void HelpPress();
    void BackPress();
    void EndBoxContinuePress();
    void EndBoxMenuPress();

    void Shuffle(std::vector<engine::SpritePtr>& list);

    engine::Routine PlayQuestionSounds();
    engine::Routine ShowAnimBox();
    engine::Routine ShowLoseBox();
    void ShowEndBox();

    // State, readable by tests.
    const std::vector<engine::SpritePtr>& kepinganGambar() const { return kepinganGambar_; }
    const std::string& namaTebakan() const { return namaTebakan_; }
    const std::string& jawabanBenar() const { return jawabanBenar_; }
    bool adaSuaraPertanyaan() const { return adaSuaraPertanyaan_; }
    int totalSkor() const { return totalSkor_; }

    static constexpr const char* kSceneName = scenes::kGameBalonHuruf;
    static constexpr const char* kBestScoreKey = "BestScoreBalonHuruf";

protected:
    void Start() override;
    void Update() override;

private:
    // The question value for this load; a missing or short order is replaced (with a warning).
    int QuestionValue(Root& root);
    void FillQuestion(int value);
    void PopBalloon(engine::Button& button);

    quiz::QuizScreen screen_;

    std::vector<engine::SpritePtr> kepinganGambar_;
    std::string namaTebakan_;
    std::string jawabanBenar_;
    bool adaSuaraPertanyaan_ = false;
    int totalSkor_ = 0;
};
