// The screen controller of the matching game: level and wrong-move texts, level dots, the blink
// on a wrong move, the praise box between levels, the end box after level 10, and the buttons.
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "games/quiz/quiz_screen.h"

class MenjodohkanGameController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lvShow;
    engine::Ref<engine::Text> scoreShow;
    engine::Ref<engine::Text> EndScore;
    engine::Ref<engine::Text> EndBest;
    int totalSkor = 0;
    engine::Ref<engine::GameObject> BlinkBox;
    engine::Ref<engine::GameObject> EndBox;
    engine::Ref<engine::GameObject> AnimBox;
    engine::Ref<engine::Animator> Bintang;
    engine::Ref<engine::Animator> BlinkAnim;
    std::vector<engine::Ref<engine::GameObject>> buletanObject;

    static constexpr const char* kBestScoreKey = "BestScoreMenjodohkan";

    void TambahKesalahan();
    engine::Routine ShowAnimBox();
    void ShowEndBox();

    void BackPress();
    void HelpPress();
    void EndBoxContinuePress();
    void EndBoxMenuPress();

protected:
    void Start() override;
    void Update() override;

private:
    quiz::QuizScreen screen_{"MenjodohkanGameController"};
};
