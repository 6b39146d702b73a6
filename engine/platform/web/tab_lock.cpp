// The second tab's read-only preferences, from the lock the page took before main, and its take-over.
#include "engine/platform/web/tab_lock.h"

#include <emscripten.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine::web {

namespace {

EM_JS(int, HeldByAnotherTab, (), { return Module.abjadSecondTab ? 1 : 0; });

}  // namespace

void PlayWithoutSavingInASecondTab(Engine& engine) {
    if (!HeldByAnotherTab()) return;
    const std::string file = engine.appHooks().dataPath + "/prefs";
    Debug::LogWarning("Another tab of abjad is saving its progress; this one plays without saving");
    // Loaded again read-only: what the other tab saved shows here, nothing of this tab is kept.
    engine.SetPreferences(Preferences(file, Preferences::Access::ReadOnly));
}

void SaveFromNowOn(Engine& engine) {
    if (engine.prefs().saving()) return;
    Debug::Log("The tab that was saving closed; this one saves from now on, from the saved progress");
    engine.SetPreferences(Preferences::OpenInFolder(engine.appHooks().dataPath));
}

}  // namespace engine::web
