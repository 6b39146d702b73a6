// CoroutineUtil: waits measured in real time.
#pragma once
#include "engine/core/routine.h"

// Waits measured in real time, for sequences that must run while game time is slowed or stopped.
struct CoroutineUtil {
    // Ends at the first frame at which real time has moved on by at least `time` seconds.
    static engine::Routine WaitForRealSeconds(float time);
};
