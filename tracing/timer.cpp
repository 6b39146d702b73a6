// The tracing screen's clock.
#include "tracing/timer.h"

#include "engine/core/game_object.h"
#include "tracing/progress.h"

// Counts game time by a repeating call made by the name "Wait": each call recomputes the time from
// a step count, shows whole seconds and feeds the progress bar. Starting, pausing and resuming
// begin or cancel that repetition.
Timer::Timer() { Expose("Wait", [this] { Wait(); }); }

void Timer::Awake() {
    if (!uiText) uiText = GetComponent<engine::Text>();
    StartCounting();
}

void Timer::StartCounting() {
    // Awake and Start both come here, so a second call must not add another repetition.
    if (isRunning) return;
    paused_ = false;
    timeCounter = 0;
    steps_ = 0;
    sleepTime = 0.01f;
    isRunning = true;
    timeInSeconds = 0;
    InvokeRepeating("Wait", 0, sleepTime);
}

void Timer::Stop() {
    paused_ = false;
    if (!isRunning) return;
    isRunning = false;
    CancelInvoke();
}

void Timer::Pause() {
    if (!isRunning) return;
    Stop();
    // Set after Stop, which clears the flag.
    paused_ = true;
}

void Timer::Resume() {
    if (!paused_) return;
    paused_ = false;
    isRunning = true;
    InvokeRepeating("Wait", sleepTime, sleepTime);
}

void Timer::Reset() {
    paused_ = false;
    if (isRunning) Stop();
    StartCounting();
}

void Timer::Wait() {
    ++steps_;
    // In double, 100 steps give just under 1; narrowing to float rounds to 1.
    timeCounter = static_cast<float>(static_cast<double>(steps_) * sleepTime);
    timeInSeconds = static_cast<int>(timeCounter);
    ApplyTime();
    if (progress) progress->SetProgress(timeCounter);
}

void Timer::ApplyTime() {
    if (uiText) uiText->text = std::to_string(timeInSeconds);
}

std::string Timer::GetNumberWithZeroFormat(int number) {
    std::string digits = std::to_string(number);
    return number <= 9 ? "0" + digits : digits;
}
