#include "games/balloon/balloon_letter.h"

#include "games/balloon/balloon_question.h"

void BalloonLetter::Refresh() {
    if (!balloon || !label) return;
    label->text = balloon->sprite ? balloon::LetterOfBalloonPicture(balloon->sprite->name) : std::string();
    label->color.a = balloon->color.a;
}
