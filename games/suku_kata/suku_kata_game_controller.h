// The syllable game's controller: ten questions of four kinds in one load of the scene, answered by
// tapping or dragging tiles and tapping pictures, then the end panel.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "games/quiz/quiz_rules.h"
#include "games/quiz/quiz_screen.h"
#include "games/suku_kata/suku_kata_round.h"

class SukuKataGameController : public engine::Behaviour {
public:
    SukuKataGameController();

    // Set by the scene.
    engine::Ref<engine::Text> lvShow;    // "n/10"
    engine::Ref<engine::Text> KataText;  // the word to read, in syllables
    engine::Ref<engine::GameObject> BlinkBox, EndBox, AnimBox;
    engine::Ref<engine::Text> EndScore, EndBest;
    engine::Ref<engine::Animator> Bintang, BlinkAnim;
    engine::Ref<engine::AudioSource> voice;                      // the game's own voice channel
    std::vector<engine::Ref<engine::GameObject>> tiles;          // Tile0..Tile5, each with a text
    std::vector<engine::Ref<engine::GameObject>> slots;          // Slot0..Slot2
    std::vector<engine::Ref<engine::GameObject>> pictures;       // Picture0..Picture2
    std::vector<engine::Ref<engine::GameObject>> buletanObject;  // ten level dots
    // Where the rows sit, in canvas units from the centre: the tiles, and the slots and pictures.
    float tileRowY = -200, upperRowY = 110;

    // Handlers.
    void TapTile(int tile);
    // A dragged tile let go over a slot (or over none: -1).
    void DropTile(int tile, int slot);
    // A drag picked the tile up: it stops flying and follows the finger until dropped.
    bool PickUpTile(int tile);
    void TapPicture(int picture);
    void TombolSpeakerQuestion();
    void BackPress();
    void EndBoxContinuePress();
    void EndBoxMenuPress();

    // State, readable by tests.
    int question() const { return question_; }  // from 0; kQuestions once the game is over
    const suku_kata::Question& current() const { return game_[std::min(question_, suku_kata::kQuestions - 1)]; }
    int mistakes() const { return totalMistakes_; }
    int score() const { return quiz::ScoreFromCorrect(correct_); }
    int step() const { return step_; }
    // The slot a tile sits in, -1 for none.
    int SlotOf(int tile) const;

    static constexpr const char* kSceneName = scenes::kGameSukuKata;
    static constexpr const char* kBestScoreKey = "BestScoreSukuKata";
    static constexpr const char* kStepKey = "SukuKataStep";
    // Between two tiles of the row; a tile is kTileSize square.
    static constexpr float kTilePitch = 260, kTileSize = 220;
    // A tile's place in a row of `count`: six fill the row, four sit in its middle, three spread.
    static float TileX(int tile, int count);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowQuestion();
    void Place(int tile, int slot);
    void SendHome(int tile);
    bool TakesTiles() const;
    void Right();
    void Wrong();
    void Finish(bool answered);
    engine::Routine NextAfter(bool answered);
    engine::Routine Say(std::vector<std::string> lines);
    void SayNow(std::vector<std::string> lines);
    // The clip that asks this question again: its syllable, or its word.
    std::string QuestionLine() const;
    std::string PromptLine() const;
    void ShowEndPanel();
    void Leave() { leaving_ = true; }

    quiz::QuizScreen screen_;
    std::array<suku_kata::Question, suku_kata::kQuestions> game_;
    int step_ = 0;
    int question_ = 0;
    int questionMistakes_ = 0;
    int totalMistakes_ = 0;
    int correct_ = 0;  // questions right at the first try
    bool busy_ = false;  // between a finished question and the next
    bool leaving_ = false;
    int saying_ = 0;     // bumped to cut a sequence short
    int dragged_ = -1;
    std::array<int, 6> placedIn_{};
    std::array<engine::Vector2, 6> home_{};
    std::array<engine::Vector2, 6> target_{};
};
