// LetterMenu and its kinds: the way back (and the greeting) of the tracing albums and screens.
#include "menus/letter_menus.h"

#include "core/root.h"
#include "menus/screen_actions.h"

// Gives the tracing albums and screens one way back to the game selection. greets_ decides the
// extras: a greeting menu drops the old shape manager in Awake and plays its prompt in Start, the
// others do neither. BackPress drops the shape manager before leaving, whichever kind it is.
LetterMenu::LetterMenu(bool greets) : greets_(greets) { Expose("BackPress", [this] { BackPress(); }); }

void LetterMenu::Awake() {
    if (!greets_) return;
    if (Root* root = Root::instance()) menus::DestroyShapeManager(*root);
}

void LetterMenu::Start() {
    Root* root = menus::RootOrWarn("LetterMenu");
    if (!root) return;
    root->RequestBannerAd();
    if (greets_) root->playSfx(root->prompt("pilih huruf"));
}

void LetterMenu::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToGameSelection);
}

void LetterMenu::BackPress() {
    Root* root = menus::RootOrWarn("LetterMenu");
    if (!root) return;
    menus::DestroyShapeManager(*root);
    menus::HomeToGameSelection(*root);
}
