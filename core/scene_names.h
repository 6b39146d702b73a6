// The name of every scene the app registers or loads, one constant each.
#pragma once

// Names only and no includes, so every folder of the app may include it: the screen that loads a
// scene and the builder that registers it agree on its name.
namespace scenes {

inline constexpr char kLogo[] = "Logo";                        // splash, the first scene
inline constexpr char kGallery[] = "Gallery";                  // every picture with its name (a checking aid)
inline constexpr char kMenu[] = "Menu";                        // main menu
inline constexpr char kIntro[] = "Intro";                      // alphabet introduction
inline constexpr char kPilihPermainan[] = "PilihPermainan";    // game selection
inline constexpr char kCredits[] = "Credits";
inline constexpr char kPilihHurufBesar[] = "PilihHurufBesar";  // tracing album, capital letters
inline constexpr char kPilihHurufKecil[] = "PilihHurufKecil";  // tracing album, small letters
inline constexpr char kMenulisHurufBesar[] = "MenulisHurufBesar";  // tracing screen, capital letters
inline constexpr char kMenulisHurufKecil[] = "MenulisHurufKecil";  // tracing screen, small letters
inline constexpr char kGameBalonHuruf[] = "GameBalonHuruf";        // balloon game
inline constexpr char kGameBayanganHuruf[] = "GameBayanganHuruf";  // shadow game
inline constexpr char kGameMenjodohkan[] = "GameMenjodohkan";      // matching game
inline constexpr char kGameSukuKata[] = "GameSukuKata";            // syllable and word game

// Every name above; a new scene goes here too (a test checks each is registered, and only these).
inline constexpr const char* kAll[] = {
    kLogo, kGallery, kMenu, kIntro, kPilihPermainan, kCredits, kPilihHurufBesar, kPilihHurufKecil,
    kMenulisHurufBesar, kMenulisHurufKecil, kGameBalonHuruf, kGameBayanganHuruf, kGameMenjodohkan, kGameSukuKata,
};

// Families of names: the prefix followed by a decimal number ("Game1", "Level3").
inline constexpr char kGamePrefix[] = "Game";    // generic level screens of the level list
inline constexpr char kLevelPrefix[] = "Level";  // levels the matching package's events load
inline constexpr char kMain[] = "Main";          // the matching package's main scene

}  // namespace scenes
