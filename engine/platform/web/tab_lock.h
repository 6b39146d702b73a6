// One saving tab: a second tab of the app on the same site plays without saving.
#pragma once

namespace engine {
class Engine;
}

namespace engine::web {

// When another tab holds the page's data lock (tab_lock.js), the preferences become read-only and
// a warning says so, as a second copy of the desktop app does. Call before the first scene boots.
void PlayWithoutSavingInASecondTab(Engine& engine);

}  // namespace engine::web
