// The app's scene registry: every scene builder under its name.
#include "scenes/all_scenes.h"

#include "core/scene_names.h"
#include "scenes/game_balon_huruf_scene.h"

// Ties each scene name to the function that builds that scene, so the engine can open scenes by
// name. A new scene needs its line here as well as its builder. Nothing is built at this point;
// the builders are only handed over.
void RegisterAllScenes(engine::SceneRegistry& registry) {
    registry.Register(scenes::kLogo, BuildLogoScene);
    registry.Register(scenes::kGallery, BuildGalleryScene);
    registry.Register(scenes::kMenu, BuildMenuScene);
    registry.Register(scenes::kPilihPermainan, BuildPilihPermainanScene);
    registry.Register(scenes::kCredits, BuildCreditsScene);
    registry.Register(scenes::kIntro, BuildIntroScene);
    // This builder comes from its own header, not from the list in all_scenes.h.
    registry.Register(scenes::kGameBalonHuruf, BuildGameBalonHurufScene);
    registry.Register(scenes::kPilihHurufBesar, BuildPilihHurufBesarScene);
    registry.Register(scenes::kPilihHurufKecil, BuildPilihHurufKecilScene);
    registry.Register(scenes::kMenulisHurufBesar, BuildMenulisHurufBesarScene);
    registry.Register(scenes::kMenulisHurufKecil, BuildMenulisHurufKecilScene);
    registry.Register(scenes::kGameBayanganHuruf, BuildGameBayanganHurufScene);
    registry.Register(scenes::kGameMenjodohkan, BuildGameMenjodohkanScene);
    registry.Register(scenes::kGameSukuKata, BuildGameSukuKataScene);
}

// The name returned must be one registered above.
const char* FirstSceneName() { return scenes::kLogo; }
