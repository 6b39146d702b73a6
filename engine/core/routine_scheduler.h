// The routine scheduler: every started routine, what it waits for, and resuming it when that comes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Behaviour;
struct TimeState;

// One started routine. Its coroutine frame points back here (promise().state).
struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::string name;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int setFrame = 0;
    std::uint64_t endOfFrameTicket = 0;
    std::uint64_t waitOn = 0;
    bool cancelled = false;
    bool running = false;
};

// A routine belongs to its owner and ends, without resuming, when stopped. No wait ends in the frame
// it began, except the wait on another routine, which ends as soon as that one finishes.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once; an inactive owner gets an error and no routine.
    Coroutine Start(Behaviour& owner, Routine routine, const std::string& name);
    void Stop(std::uint64_t id);
    // Every routine of the owner, or those started under `name`.
    void StopAll(Behaviour& owner, const std::string* name);
    bool Finished(std::uint64_t id) const { return live_.count(id) == 0; }
    void SetWait(RoutineState& state, WaitKind kind, double amount, std::uint64_t routineId);

    // In the frame, after the invokes: routines waiting for the next frame or for seconds.
    void RunFrameWaits() { Run(false); }
    // After drawing: routines waiting for the end of the frame.
    void RunEndOfFrameWaits() { Run(true); }
    // Real seconds until a waiting routine is due (0: the next frame), Engine::kNothingDue for none.
    double SecondsUntilDue() const;
    // Drops the entries of finished routines.
    void Compact();
    // Ends every routine without resuming it (the engine's teardown).
    void DestroyAll();

private:
    void Run(bool endOfFrame);
    void Resume(RoutineState& st);
    void Finish(RoutineState& st);

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<std::uint64_t, RoutineState*> live_;
    std::uint64_t lastId_ = 0;
    std::uint64_t endOfFramePasses_ = 0;
};

}  // namespace engine
