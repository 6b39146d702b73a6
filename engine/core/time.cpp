// Time: the facade over the engine's time state.
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::Time {

namespace {
// Reads and writes the time state of the current engine, looked up again on each call, so nothing
// is cached here.
TimeState& state() { return Engine::current().time(); }
}  // namespace

float deltaTime() { return state().deltaTime; }
float unscaledDeltaTime() { return state().unscaledDeltaTime; }
float smoothDeltaTime() { return state().smoothDeltaTime; }
float time() { return static_cast<float>(state().time); }
float unscaledTime() { return static_cast<float>(state().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float timeScale() { return state().timeScale; }
// Stores -1 as 0; NaN also becomes 0, because max keeps its first argument when the comparison
// fails.
void setTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float maximumDeltaTime() { return state().maximumDeltaTime; }
// The floor keeps the limit above zero: 0 is stored as 0.0001.
void setMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(0.0001f, seconds); }
int frameCount() { return state().frameCount; }

}  // namespace engine::Time
