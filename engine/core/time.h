// Time: deltaTime, timeScale, real time and the frame count of the running engine.
#pragma once

namespace engine {

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float smoothDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
float timeScale();
void setTimeScale(float scale);
float maximumDeltaTime();
void setMaximumDeltaTime(float seconds);
int frameCount();
}  // namespace Time

}  // namespace engine
