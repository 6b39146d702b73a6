// The shadow game: the child hears a letter and drags the picture whose name starts with it into
// the shadow. Each question is one load of the scene; the progress between questions lives in the
// play state of the application object.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "games/quiz/quiz_screen.h"

class Root;

class JigsawGameController : public engine::Behaviour {
public:
    JigsawGameController();

    // Set by the scene.
    engine::Ref<engine::Text> lvShow;
    engine::Ref<engine::Text> scoreShow;
    engine::Ref<engine::Text> EndScore;
    engine::Ref<engine::Text> EndBest;
    engine::Ref<engine::Text> SoalText;
    engine::Ref<engine::GameObject> BlinkBox;
    engine::Ref<engine::GameObject> EndBox;
    engine::Ref<engine::GameObject> AnimBox;
    engine::Ref<engine::Animator> Bintang;
    engine::Ref<engine::Animator> BlinkAnim;
    std::vector<engine::Ref<engine::GameObject>> dragObject;  // the four answer pictures, "UIDraggable"
    engine::Ref<engine::GameObject> dropObject;               // the shadow, "UIDropable"
    std::vector<engine::SpritePtr> soalGambar;                // 32: entry k starts with kumpulanNama[k]
    std::vector<engine::Ref<engine::GameObject>> buletanObject;  // ten level dots

    // Handlers.
    void TombolSpeakerQuestion();
    void TambahKesalahan();
    engine::Routine ShowAnimBox();
    void ShowEndBox();
    void BackPress();
    void HelpPress();
    void EndBoxContinuePress();
    void EndBoxMenuPress();
    engine::Routine PlayQuestionSounds();

    // State, readable by tests.
    int totalSkor() const { return totalSkor_; }
    const std::array<int, 4>& noAcakNoJawaban() const { return noAcakNoJawaban_; }
    bool adaSuaraPertanyaan() const { return adaSuaraPertanyaan_; }
    const std::array<std::string, 31>& kumpulanNama() const { return kumpulanNama_; }
    // The letter asked by this load, "" before the scene has started.
    const std::string& askedLetter() const { return askedLetter_; }

    static constexpr const char* kSceneName = scenes::kGameBayanganHuruf;
    static constexpr const char* kBestScoreKey = "BestScoreBayanganHuruf";

protected:
    void Start() override;
    void Update() override;

private:
    // The question value for this load; a missing or short order is replaced (with a warning).
    int QuestionValue(Root& root);
    // The letter of the question now in the order, read again each time it is spoken.
    std::string CurrentLetter() const;
    void SetPictures(int value);
    // The screen is on its way out: a praise still waiting must not load the next question.
    void Leave() { leaving_ = true; }

    quiz::QuizScreen screen_;
    int totalSkor_ = 0;
    std::array<int, 4> noAcakNoJawaban_{0, 1, 2, 3};
    bool adaSuaraPertanyaan_ = false;
    std::array<std::string, 31> kumpulanNama_;
    std::string askedLetter_;
    bool leaving_ = false;
};
