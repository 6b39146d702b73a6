// The routine scheduler: starting, waiting, resuming and stopping routines.
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { DestroyAll(); }

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine, const std::string& name) {
    if (!routine) return {};
    // The routine still holds its handle here, so returning destroys the frame without running a
    // step.
    if (!owner.gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                        "' is inactive!");
        return {};
    }
    auto st = std::make_unique<RoutineState>();
    // Ids start at 1, which leaves 0 to mean no routine in Coroutine.
    st->id = ++lastId_;
    st->handle = routine.Release();
    st->owner = &owner;
    st->name = name;
    // Must be set before the first Resume, because the awaiters reach the scheduler through this
    // pointer.
    st->handle.promise().state = st.get();
    // The entry lives on the heap, so this reference holds even when the first step starts other
    // routines and the vector grows.
    RoutineState& ref = *st;
    live_[ref.id] = &ref;
    routines_.push_back(std::move(st));
    Resume(ref);
    return Coroutine(ref.id);
}

void RoutineScheduler::Resume(RoutineState& st) {
    st.wait = WaitKind::None;
    st.running = true;
    st.handle.resume();
    st.running = false;
    // final_suspend keeps a completed frame alive, so done() can be read here and Finish destroys
    // the frame. `cancelled` is set when the step stopped its own routine.
    if (st.handle.done() || st.cancelled) Finish(st);
}

// Does nothing for a routine already finished, so repeated stops are harmless.
void RoutineScheduler::Finish(RoutineState& st) {
    if (!st.handle) return;
    if (st.running) {
        // Stopped from inside its own step: the frame goes when the step ends.
        st.cancelled = true;
        return;
    }
    st.handle.destroy();
    st.handle = {};
    st.cancelled = true;
    std::uint64_t id = st.id;
    // Erased before the waiters run, so that Finished(id) is already true for them. A waiter that
    // ends in turn comes back through here and wakes its own waiters. The loop goes by index
    // because a resumed step may append routines.
    live_.erase(id);
    // Whoever awaited this routine goes on at once.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& w = *routines_[i];
        if (w.handle && !w.cancelled && !w.running && w.wait == WaitKind::Routine && w.waitOn == id) Resume(w);
    }
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = live_.find(id);
    if (it != live_.end()) Finish(*it->second);
}

void RoutineScheduler::StopAll(Behaviour& owner, const std::string* name) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& st = *routines_[i];
        if (st.owner == &owner && st.handle && (!name || st.name == *name)) Finish(st);
    }
}

void RoutineScheduler::SetWait(RoutineState& st, WaitKind kind, double amount, std::uint64_t routineId) {
    st.wait = kind;
    st.setFrame = time_.frameCount;
    st.waitOn = routineId;
    // A wait set during end-of-frame pass 5 gets ticket 5, fails 5 < 5 in that pass and is ready
    // in pass 6. One set before pass 5 has ticket 4 and resumes in it.
    st.endOfFrameTicket = endOfFramePasses_;
    if (kind == WaitKind::Seconds)
        st.until = time_.time + amount;
    else if (kind == WaitKind::Realtime)
        st.until = time_.realtime + amount;
}

void RoutineScheduler::Run(bool endOfFrame) {
    if (endOfFrame) ++endOfFramePasses_;
    // Routines started by a step of this pass lie beyond `n` and are first looked at in the next
    // pass.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& st = *routines_[i];
        if (!st.handle || st.cancelled || st.running) continue;
        bool later = time_.frameCount > st.setFrame;
        bool ready = false;
        switch (st.wait) {
        case WaitKind::NextFrame: ready = !endOfFrame && later; break;
        case WaitKind::Seconds: ready = !endOfFrame && later && time_.time + kTimeEpsilon >= st.until; break;
        case WaitKind::Realtime: ready = !endOfFrame && later && time_.realtime + kTimeEpsilon >= st.until; break;
        case WaitKind::EndOfFrame: ready = endOfFrame && st.endOfFrameTicket < endOfFramePasses_; break;
        // Finish normally resumes these itself; either pass picks up one whose target is no longer
        // live.
        case WaitKind::Routine: ready = Finished(st.waitOn); break;
        case WaitKind::None: break;
        }
        if (ready) Resume(st);
    }
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = Engine::kNothingDue;
    for (const auto& st : routines_) {
        if (!st->handle || st->cancelled) continue;
        switch (st->wait) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: return 0;
        case WaitKind::Seconds: due = std::min(due, GameSecondsToReal(st->until - time_.time, time_.timeScale)); break;
        // An overdue wait counts as 0: until 10.0 at realtime 10.2 gives -0.2, raised to 0.
        case WaitKind::Realtime: due = std::min(due, std::max(0.0, st->until - time_.realtime)); break;
        // A routine that waits on another goes on when that one ends, which has its own wait.
        case WaitKind::Routine:
        case WaitKind::None: break;
        }
    }
    return due;
}

// Finished entries stay until this call, since Resume, Finish and the loops still use them after a
// step returns. It must not run from inside a step or a pass.
void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& st) { return !st->handle; });
}

// Destroys the frames directly instead of through Finish, which would resume the routines waiting
// on them.
void RoutineScheduler::DestroyAll() {
    for (auto& st : routines_)
        if (st->handle) st->handle.destroy();
    routines_.clear();
    live_.clear();
}

// ---- what the awaiters of routine.h call ----

namespace detail {
void SetWait(RoutineState* state, WaitKind kind, double amount, std::uint64_t routineId) {
    EngineInternal::Routines(Engine::current()).SetWait(*state, kind, amount, routineId);
}
bool RoutineFinished(std::uint64_t id) { return EngineInternal::Routines(Engine::current()).Finished(id); }
}  // namespace detail

// Logs and swallows the exception, so the coroutine goes on to its final suspend and Resume
// finishes it like one that returned, waking its waiters.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Debug::LogError("Exception in a routine");
    }
}

}  // namespace engine
