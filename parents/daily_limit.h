// DailyLimit: the play time of the active child, counted on game screens, and the rest it leads to.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace parents {

// The day play time is counted into: today, or the latest day already counted when the clock was set
// back (a clock set back gives no time again). Days are YYYYMMDD.
int CountedDay(int today);
// Adds whole seconds to the active child's counted day ("Played-YYYYMMDD", "PlayedLastDay").
void AddPlayedSeconds(int seconds, int today);
int PlayedSeconds(int today);
// True for the screens whose time counts: the games and the tracing screens.
bool CountsPlayTime(const std::string& scene);

}  // namespace parents

// Lives on the application object. While a game or tracing screen is in front and the frames run (a
// paused game's time stands still, a hidden app gets no frames) it counts the active child's time.
// At the limit it lets the letter or question in hand finish, then covers the app with the rest
// screen until the day turns or a parent passes the gate on it.
class DailyLimit : public engine::Behaviour {
public:
    // The local date as YYYYMMDD; a test gives a clock of its own.
    std::function<int()> today;
    // Builds the rest screen in the scene in front; it comes again after each scene load.
    std::function<engine::GameObject&(DailyLimit&)> buildRestScreen;

    DailyLimit();
    bool resting() const { return state_ == State::Resting; }
    bool finishing() const { return state_ == State::Finishing; }
    // A parent passed the gate on the rest screen: no rest for the rest of this day.
    void Lift();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Playing, Finishing, Resting };
    void Flush(int day);
    void Rest();
    void Wake();

    State state_ = State::Playing;
    double unsaved_ = 0;       // counted seconds not yet in the store
    double lastSeen_ = -1;     // the unscaled time of the last frame
    int finishedAtLimit_ = 0;  // Root's count when the limit was reached
    double finishWait_ = -1;   // the praise's time after the last one finished
    std::string sceneAtLimit_;
    engine::Ref<engine::GameObject> restScreen_;
    // When a still screen next needs a frame from this: the limit coming, the praise played out, or
    // a look at the clock while resting. Seconds from the last frame.
    double dueIn_ = -1;
    std::uint64_t dueSource_ = 0;
};
