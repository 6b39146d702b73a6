// The letter menus: the back button of the tracing albums and of the tracing screens.
#pragma once
#include "engine/core/component.h"

// The letter menus of the tracing area: their back button returns to the game selection screen.
// PilihHurufMenu and PilihAngkaMenu also greet with "pilih huruf" on start, and drop the catalogue
// of an earlier visit when they wake: the album builds them before its own catalogue, which wakes
// after them and so stays.
class LetterMenu : public engine::Behaviour {
public:
    void BackPress();

protected:
    explicit LetterMenu(bool greets);
    void Awake() override;
    void Start() override;
    // The back key leads where the back button does.
    void Update() override;

private:
    bool greets_;
};

class PilihHurufMenu : public LetterMenu {
public:
    PilihHurufMenu() : LetterMenu(true) {}
};

class PilihAngkaMenu : public LetterMenu {
public:
    PilihAngkaMenu() : LetterMenu(true) {}
};

class MenulisHurufMenu : public LetterMenu {
public:
    MenulisHurufMenu() : LetterMenu(false) {}
};
