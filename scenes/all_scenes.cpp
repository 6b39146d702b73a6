#include "scenes/all_scenes.h"
#include "scenes/game_balon_huruf_scene.h"

void RegisterAllScenes(engine::SceneRegistry& registry) {
    registry.Register("Logo", BuildLogoScene);
    registry.Register("Gallery", BuildGalleryScene);
    registry.Register("Menu", BuildMenuScene);
    registry.Register("PilihPermainan", BuildPilihPermainanScene);
    registry.Register("Credits", BuildCreditsScene);
    registry.Register("Intro", BuildIntroScene);
    registry.Register("GameBalonHuruf", BuildGameBalonHurufScene);
}

const char* FirstSceneName() { return "Logo"; }
