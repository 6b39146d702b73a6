// When the engine next has work: the platform's cue to sleep through still frames.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

// Works out how long the platform may sleep before a frame has work, and moves the clocks over the
// time slept. SecondsUntilDue returns the smallest wait among routines, invokes, the preferences
// save, delayed destroys and the due sources, or 0 as soon as something needs the next frame. Due
// sources draw their ids from the counter the systems use, so RemoveSystem takes either kind.
Engine::SystemId Engine::AddDueSource(std::function<double()> fn) {
    dueSources_.push_back({++lastSystemId_, std::move(fn)});
    return lastSystemId_;
}

double Engine::SecondsUntilDue() const {
    if (sceneLoadPending() || !pendingDestroys_.empty() || !pendingWake_.empty()) return 0;
    // A behaviour that has not started yet starts in the next frame.
    for (const Component* c : components_)
        if (c && c->awoken_ && c->wantsFrames_ && !c->started_ && !c->destroyPending() && c->isEnabled() &&
            c->gameObject().activeInHierarchy() && !c->gameObject().destroyPending())
            return 0;
    double due = std::min({routines_->SecondsUntilDue(), invokes_->SecondsUntilDue(),
                           prefs_.SecondsUntilSave(time_.realtime)});
    // At time 10 with timeScale 0.5, a destroy set for 12 is 2 game seconds off, so 4 real
    // seconds.
    for (const PendingDestroy& d : delayedDestroys_)
        if (d.anchor && d.anchor->object) due = std::min(due, GameSecondsToReal(d.at - time_.time, time_.timeScale));
    for (const DueSource& s : dueSources_) {
        if (due <= 0) break;
        due = std::min(due, std::max(0.0, s.fn()));
    }
    return due;
}

void Engine::PassIdleTime(double realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative spans.
    if (!(realSeconds > 0)) return;
    time_.realtime += realSeconds;
    time_.unscaledTime += realSeconds;
    time_.time += realSeconds * time_.timeScale;
}

}  // namespace engine
