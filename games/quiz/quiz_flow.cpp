// The shared quiz flow: counting finished questions, the ways out of a game, the spoken question.
#include "games/quiz/quiz_flow.h"

#include "core/root.h"
#include "core/scene_names.h"
#include "games/quiz/quiz_rules.h"
#include "games/quiz/quiz_screen.h"

namespace quiz {

Next CountFinishedQuestion(Root& root) {
    root.tingkat++;
    return root.tingkat > kQuestions ? Next::EndPanel : Next::Praise;
}

void LeaveToGameSelection(Root& root, const QuizScreen& screen) {
    root.playSfx("button");
    root.NormalizeVar();
    screen.FadeTo(scenes::kPilihPermainan);
    root.ChangeMusic(Root::kMenuMusic);
}

void EndToGameSelection(Root& root, const QuizScreen& screen) {
    root.NormalizeVar();
    root.playSfx("button");
    screen.FadeTo(scenes::kPilihPermainan);
    root.ChangeMusic(Root::kMenuMusic);
}

void StartNewGame(Root& root, const QuizScreen& screen, const std::string& scene) {
    root.RandomGenerator(Root::kQuestionOrderGames);
    root.NormalizeVar();
    root.playSfx("button");
    screen.FadeTo(scene);
}

engine::Routine PlayQuestionSound(bool& busy, QuestionSound sound, std::function<std::string()> letter) {
    if (busy) co_return;
    Root* root = Root::instance();
    if (!root) co_return;
    if (root->terpasang != 0) {
        busy = true;
        root->playNamaHuruf(letter());
        co_await engine::WaitForSeconds(0.5f);
        busy = false;
        root = Root::instance();
        // Only a game reset meanwhile brings the long form after the short one.
        if (!root || root->terpasang != 0) co_return;
    }
    busy = true;
    // Each voice language has its recording; any other language only keeps the pauses.
    if (root->noBahasa == Root::kIndonesian || root->noBahasa == Root::kEnglish) root->playSfx(root->prompt(sound.prompt));
    co_await engine::WaitForSeconds(sound.promptSeconds);
    if ((root = Root::instance())) root->playNamaHuruf(letter());
    co_await engine::WaitForSeconds(0.5f);
    busy = false;
    if (sound.marksHeard && (root = Root::instance())) root->terpasang = 1;
}

}  // namespace quiz
