// GamesController: the game selection screen.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "menus/game_cards.h"

// The game selection screen: every way into a game, an album or the introduction passes here.
class GamesController : public engine::Behaviour {
public:
    // A card's press: the click, its tracing set, the load, then the draw, its music and the ad count.
    void Press(const menus::GameCard& card);
    // The card of that name, as the screen's table has it; a name not there is a warning.
    void Press(const std::string& card);
    // The cards' handlers by name, each the row of the same name.
    void IntroPress() { Press("IntroPress"); }
    void Menulis1Press() { Press("Menulis1Press"); }
    void Menulis2Press() { Press("Menulis2Press"); }
    void BalonPress() { Press("BalonPress"); }
    void BayanganPress() { Press("BayanganPress"); }
    void MenjodohkanPress() { Press("MenjodohkanPress"); }
    void SukuKataPress() { Press("SukuKataPress"); }
    void HomePress();

protected:
    void Start() override;
    void Update() override;
};
