// The game selection's cards, one row each: what the screen shows, what a press opens, and what
// its tests and the touch-target test read.
#pragma once
#include <span>

#include "core/root.h"
#include "core/scene_names.h"

namespace menus {

// What a card shows; the selection screen's builder draws each one.
enum class CardArt { Letters, CapitalTracing, SmallTracing, Balloons, Shadow, Matching, Syllables };

struct GameCard {
    const char* name;          // the button, named after its handler
    CardArt art;
    const char* scene;         // loaded by a press
    int music;                 // `Root::ChangeMusic` after the load starts
    const char* jenisMenulis;  // the tracing set a press chooses; null keeps the one there is
    bool drawsOrder;           // a press draws a new question order
};

// In reading order: the screen lays them out left to right, top row first.
inline constexpr GameCard kGameCards[] = {
    {"IntroPress", CardArt::Letters, scenes::kIntro, Root::kGameMusic, nullptr, false},
    {"Menulis1Press", CardArt::CapitalTracing, scenes::kPilihHurufBesar, Root::kGameMusic, "huruf", true},
    {"Menulis2Press", CardArt::SmallTracing, scenes::kPilihHurufKecil, Root::kGameMusic, "angka", true},
    {"BalonPress", CardArt::Balloons, scenes::kGameBalonHuruf, Root::kGameMusic, nullptr, true},
    {"BayanganPress", CardArt::Shadow, scenes::kGameBayanganHuruf, Root::kGameMusic, nullptr, true},
    {"MenjodohkanPress", CardArt::Matching, scenes::kGameMenjodohkan, Root::kGameMusic, nullptr, true},
    {"SukuKataPress", CardArt::Syllables, scenes::kGameSukuKata, Root::kGameMusic, nullptr, true},
};

inline std::span<const GameCard> GameCards() { return kGameCards; }

}  // namespace menus
