// The tracing screen's clock.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class Progress;

// The tracing screen's clock (scene object "Time"): counts in steps of 0.01 s of game time by a
// repeating call, shows the whole seconds and drives the time bar.
class Timer : public engine::Behaviour {
public:
    Timer();

    engine::Ref<engine::Text> uiText;
    int timeInSeconds = 0;
    engine::Ref<Progress> progress;

    void StartCounting();
    void Stop();
    void Reset();
    // Holds the count where it is (the reset question is open) and goes on from there.
    void Pause();
    void Resume();

    static std::string GetNumberWithZeroFormat(int number);

    bool counting() const { return isRunning; }
    bool paused() const { return paused_; }
    float countedTime() const { return timeCounter; }

protected:
    void Awake() override;
    void Start() override { StartCounting(); }

private:
    void Wait();
    void ApplyTime();

    bool isRunning = false;
    float timeCounter = 0;
    float sleepTime = 0.01f;
    bool paused_ = false;
    long steps_ = 0;  // the count is calls times the step, so it cannot drift
};
