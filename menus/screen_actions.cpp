// What the menu controllers share: the application object, scene changes, the catalogue.
#include "menus/screen_actions.h"

#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "navigation/scene_fader.h"

namespace menus {

// Gives the menu controllers their common steps: finding the application object, changing scene
// and going home. A missing object or fader ends in a logged warning, so callers of RootOrWarn
// must test its result for null before using it.
Root* RootOrWarn(const char* who) {
    Root* root = Root::instance();
    if (!root) engine::Debug::LogWarning(std::string(who) + ": no application object is live; skipped");
    return root;
}

void ChangeScene(const std::string& scene) {
    if (auto* fader = SceneFader::instance())
        fader->LoadLevel(scene);
    else
        engine::Debug::LogWarning("No scene fader is live; cannot change to '" + scene + "'");
}

void DestroyShapeManager(Root& root) {
    if (root.shapeManager) engine::Destroy(*root.shapeManager);
}

void HomeToGameSelection(Root& root) {
    root.playSfx("button");
    root.NormalizeVar();
    ChangeScene(scenes::kPilihPermainan);
    // ChangeScene only starts the fade and returns, so the music changes while the old scene is
    // still being covered.
    root.ChangeMusic(Root::kMenuMusic);
}

}  // namespace menus
