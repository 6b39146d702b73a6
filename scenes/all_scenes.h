// The app's scene registry and the builders of its scenes.
#pragma once
#include "engine/core/scene.h"

// Registers every scene of the app by name.
void RegisterAllScenes(engine::SceneRegistry& registry);
// The scene a normal start opens: the splash.
const char* FirstSceneName();

// Scene builders, one file each.
void BuildLogoScene(engine::Scene& scene);
void BuildGalleryScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildPilihPermainanScene(engine::Scene& scene);
void BuildCreditsScene(engine::Scene& scene);
void BuildIntroScene(engine::Scene& scene);
void BuildPilihHurufBesarScene(engine::Scene& scene);
void BuildPilihHurufKecilScene(engine::Scene& scene);
void BuildMenulisHurufBesarScene(engine::Scene& scene);
void BuildMenulisHurufKecilScene(engine::Scene& scene);
void BuildGameBayanganHurufScene(engine::Scene& scene);
void BuildGameMenjodohkanScene(engine::Scene& scene);
void BuildGameSukuKataScene(engine::Scene& scene);
