// CoroutineUtil: WaitForRealSeconds.
#include "navigation/coroutine_util.h"

#include "engine/core/engine.h"

engine::Routine CoroutineUtil::WaitForRealSeconds(float time) {
    auto& clock = engine::Engine::current().time();
    const double until = clock.realtime + time;
    // A hair of tolerance so that sixty steps of 1/60 s count as one second.
    while (clock.realtime + 1e-6 < until) co_await engine::NextFrame{};
}
