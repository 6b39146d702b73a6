// GamesController: the game selection screen.
#pragma once
#include <string>

#include "engine/core/component.h"

// The game selection screen: every way into a game, an album or the introduction passes here.
class GamesController : public engine::Behaviour {
public:
    void IntroPress();
    void BalonPress();
    void Menulis1Press();
    void Menulis2Press();
    void BayanganPress();
    void MenjodohkanPress();
    void HomePress();

protected:
    void Start() override;
    void Update() override;

private:
    // Click, optional tracing set, load, then the draw, the game music and the ad count.
    void EnterGame(const std::string& scene, const char* jenisMenulis, bool drawOrder);
};
