// The letter menus of the tracing albums (no scene uses them yet: the albums are being built).
#pragma once
#include "engine/core/component.h"

// The letter menus of the tracing area: their back button returns to the game selection screen.
// PilihHurufMenu and PilihAngkaMenu also greet with "pilih huruf" and drop the old catalogue on start.
class LetterMenu : public engine::Behaviour {
public:
    void BackPress();

protected:
    explicit LetterMenu(bool greets);
    void Start() override;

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
