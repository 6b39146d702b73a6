// BalloonLetter: the label that follows its balloon's picture.
#include "games/balloon/balloon_letter.h"

#include "games/balloon/balloon_question.h"

// Copies the balloon's current state onto its label: the letter from the picture's name, the ink
// by its texture, and the balloon's alpha multiplied in.
void BalloonLetter::Refresh() {
    if (!balloon || !label) return;
    const engine::Sprite* picture = balloon->sprite.get();
    label->text = picture ? balloon::LetterOfBalloonPicture(picture->name) : std::string();
    engine::Color c = picture && lightTextures.count(picture->texture) ? inkOnLight : ink;
    c.a *= balloon->color.a;
    label->color = c;
}
