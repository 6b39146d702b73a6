// One saving tab: a second tab of the app on the same site plays without saving until the first closes.
#pragma once

namespace engine {
class Engine;
}

namespace engine::web {

// When another tab holds the page's data lock (tab_lock.js), the preferences become read-only and
// a warning says so, as a second copy of the desktop app does. Call before the first scene boots.
void PlayWithoutSavingInASecondTab(Engine& engine);

// The lock came to this tab (the saving tab closed): the saved progress is read again and kept
// from now on; what this tab did without saving is not merged in.
void SaveFromNowOn(Engine& engine);

}  // namespace engine::web
