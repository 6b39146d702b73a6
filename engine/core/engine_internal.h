// What the engine's own parts reach inside the Engine for; the app and its tests never include it.
#pragma once
#include "engine/core/engine.h"
#include "engine/core/invoke_queue.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

// Times closer than this count as equal, so a wait of n fixed steps ends on the n-th step.
inline constexpr double kTimeEpsilon = 1e-9;

// Seconds of game time ahead as real seconds at the current time scale (game time stands still at 0).
inline double GameSecondsToReal(double gameSeconds, float timeScale) {
    if (gameSeconds <= 0) return 0;
    return timeScale > 0 ? gameSeconds / timeScale : Engine::kNothingDue;
}

// Behaviour (routines, invokes), the routine awaiters and templates (builds) go through here.
struct EngineInternal {
    static RoutineScheduler& Routines(Engine& e) { return *e.routines_; }
    static InvokeQueue& Invokes(Engine& e) { return *e.invokes_; }
    // While a build is open, new components wait to be woken until the outermost build closes.
    static void BeginBuild(Engine& e) { e.BeginBuild(); }
    static void EndBuild(Engine& e) { e.EndBuild(); }
    // The active scene and the scene of the objects kept across loads.
    static std::vector<Scene*> LoadedScenes(Engine& e) { return e.loadedScenes(); }
};

}  // namespace engine
