// What the menu controllers share: RootOrWarn, ChangeScene, DestroyShapeManager.
#pragma once
#include <string>

class Root;

namespace menus {

// The live application object, or null with a warning naming who asked.
Root* RootOrWarn(const char* who);
// Changes scene through the live fader; without one, a warning and no change.
void ChangeScene(const std::string& scene);
// Destroys the tracing catalogue object the application object names, if any.
void DestroyShapeManager(Root& root);
// A home button's way back: the click, the play state reset, the game selection with the menu music.
void HomeToGameSelection(Root& root);

}  // namespace menus
