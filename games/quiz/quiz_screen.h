// The screen parts the quiz controllers share: texts, level dots, blink, praise box and end panel,
// with missing configuration reported under the controller's name and skipped.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quiz {

// How long the praise box stays before the next question is loaded, in game seconds.
inline constexpr float kPraiseSeconds = 1.3f;

// The end panel's widgets, as the controllers' fields name them.
struct EndPanel {
    engine::Ref<engine::GameObject> EndBox;
    engine::Ref<engine::Text> EndScore;
    engine::Ref<engine::Text> EndBest;
    engine::Ref<engine::Animator> Bintang;
};

// Whether a box shown is also moved to the end of its parent's children, so it is drawn over them.
enum class Placement { AsAuthored, InFront };

class QuizScreen {
public:
    explicit QuizScreen(std::string owner) : owner_(std::move(owner)) {}

    // "<owner>: <what>" as a console warning.
    void Warn(const std::string& what) const;

    void Write(const engine::Ref<engine::Text>& widget, const char* field, const std::string& value) const;
    void Show(const engine::Ref<engine::GameObject>& object, const char* field, bool visible,
              Placement placement = Placement::AsAuthored) const;
    void PlayState(const engine::Ref<engine::Animator>& animator, const char* field, const std::string& state) const;

    // Switches on dots 0 .. count - 1.
    void ShowLevelDots(const std::vector<engine::Ref<engine::GameObject>>& dots, int count) const;

    // The wrong-answer flash; with a box, the box is brought in front first.
    void Blink(const engine::Ref<engine::Animator>& blinkAnim) const;
    void Blink(const engine::Ref<engine::GameObject>& blinkBox, const engine::Ref<engine::Animator>& blinkAnim) const;

    // The start of the praise: a praise recording of the voice language (none for another one) and
    // the praise box. The caller waits kPraiseSeconds and then loads the next question.
    void BeginPraise(const engine::Ref<engine::GameObject>& animBox, Placement placement) const;

    // The end panel: "komplit", the panel, the score and best (each after one space; the best is
    // stored under bestKey only when beaten) and the stars. Returns the best shown.
    int ShowEndPanel(const EndPanel& panel, int totalSkor, const std::string& bestKey, Placement placement) const;

    // Fades to the scene through the scene fader, which outlives this scene.
    void FadeTo(const std::string& scene) const;

private:
    std::string owner_;
};

}  // namespace quiz
