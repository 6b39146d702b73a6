// DailyLimit: counting the play time and the rest at the limit.
#include "parents/daily_limit.h"

#include <algorithm>
#include <chrono>

#include "core/child_settings.h"
#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "parents/progress.h"

namespace {
constexpr const char* kLastDay = "PlayedLastDay";
constexpr const char* kLiftedDay = "RestLiftedDay";
}  // namespace

namespace parents {

namespace {
// A YYYYMMDD day as a count of days, to tell how far apart two days are.
long DayNumber(int day) {
    using namespace std::chrono;
    const year_month_day date{year{day / 10000}, month{static_cast<unsigned>(day / 100 % 100)}, std::chrono::day{static_cast<unsigned>(day % 100)}};
    return date.ok() ? static_cast<long>(sys_days{date}.time_since_epoch().count()) : 0;
}
// How far ahead of the clock the last counted day may be and still be counted into.
constexpr long kDaysAheadKept = 7;
}  // namespace

// A clock set back counts into the latest day already seen, so it gives no time again; a day far
// ahead of the clock (a clock once set a year forward, then put right) is not kept, or the day
// would never turn.
int CountedDay(int today) {
    const int last = engine::PlayerPrefs::GetInt(kLastDay, 0);
    if (last <= today) return today;
    const long ahead = DayNumber(last) - DayNumber(today);
    return ahead > 0 && ahead <= kDaysAheadKept && DayNumber(today) > 0 ? last : today;
}

void AddPlayedSeconds(int seconds, int today) {
    if (seconds <= 0) return;
    const int day = CountedDay(today);
    const std::string key = PlayedKey(day);
    const int before = std::max(0, engine::PlayerPrefs::GetInt(key, 0));
    engine::PlayerPrefs::SetInt(key, std::min(86400, before + seconds));
    engine::PlayerPrefs::SetInt(kLastDay, day);
}

int PlayedSeconds(int today) { return std::max(0, engine::PlayerPrefs::GetInt(PlayedKey(CountedDay(today)), 0)); }

bool CountsPlayTime(const std::string& scene) {
    for (const char* name : {scenes::kMenulisHurufBesar, scenes::kMenulisHurufKecil, scenes::kGameBalonHuruf,
                             scenes::kGameBayanganHuruf, scenes::kGameMenjodohkan})
        if (scene == name) return true;
    // The games added later are named "Game..." too.
    return scene.rfind(scenes::kGamePrefix, 0) == 0;
}

}  // namespace parents

namespace {
// Seconds the praise of the last answer plays before the rest screen comes.
constexpr double kPraiseTime = 2.5;
// Counted time goes to the store at least this often.
constexpr double kSaveEvery = 10;
// The most one frame adds.
constexpr double kLongestStep = 30;
}  // namespace

DailyLimit::DailyLimit() : today(parents::LocalDay) {}

void DailyLimit::OnEnable() {
    const engine::Ref<DailyLimit> self(this);
    dueSource_ = engine::Engine::current().AddDueSource([self] {
        return self && self->dueIn_ >= 0 ? self->dueIn_ : engine::Engine::kNothingDue;
    });
}

void DailyLimit::OnDisable() {
    engine::Engine::current().RemoveSystem(dueSource_);
    dueSource_ = 0;
}

void DailyLimit::Flush(int day) {
    const int whole = static_cast<int>(unsaved_);
    if (whole <= 0) return;
    parents::AddPlayedSeconds(whole, day);
    unsaved_ -= whole;
}

void DailyLimit::Update() {
    // Only the live application object's copy counts.
    if (Root* live = Root::instance(); !live || &live->gameObject() != &gameObject()) return;
    const int day = today ? today() : parents::LocalDay();
    const app::ChildSettings settings = app::LoadChildSettings();
    const int counted = parents::CountedDay(day);
    const bool lifted = engine::PlayerPrefs::GetInt(kLiftedDay, 0) == counted;
    const std::string scene = engine::SceneManager::activeSceneName();
    const bool onGame = parents::CountsPlayTime(scene);

    // Real time, with the still frames the engine slept through; a game paused (time stopped) counts
    // nothing, and a gap too long for a frame (the app away) only up to kLongestStep.
    const double now = engine::Time::unscaledTime();
    double step = lastSeen_ < 0 ? 0 : std::clamp(now - lastSeen_, 0.0, kLongestStep);
    lastSeen_ = now;
    if (engine::Time::timeScale() <= 0) step = 0;
    if (onGame && state_ != State::Resting) {
        unsaved_ += step;
        if (unsaved_ >= kSaveEvery) Flush(day);
    } else {
        Flush(day);
    }
    const double used = parents::PlayedSeconds(day) + unsaved_;
    const bool over = settings.dailyMinutes > 0 && !lifted && used >= settings.dailyMinutes * 60.0;

    Root* root = Root::instance();
    const int finished = root ? root->finished : 0;
    switch (state_) {
    case State::Playing:
        if (!over) break;
        if (!onGame) {
            Rest();
            break;
        }
        // The letter or question in hand finishes first.
        state_ = State::Finishing;
        finishedAtLimit_ = finished;
        sceneAtLimit_ = scene;
        finishWait_ = -1;
        break;
    case State::Finishing:
        if (!over) {
            state_ = State::Playing;
            break;
        }
        if (scene != sceneAtLimit_) {
            Rest();
            break;
        }
        if (finishWait_ < 0 && finished > finishedAtLimit_) finishWait_ = kPraiseTime;
        if (finishWait_ >= 0) {
            finishWait_ -= engine::Time::unscaledDeltaTime();
            if (finishWait_ < 0) Rest();
        }
        break;
    case State::Resting:
        if (!over) {
            Wake();
            break;
        }
        // Each scene load takes the screen away with its objects: it comes again over the new one.
        if (!restScreen_ && buildRestScreen) restScreen_ = buildRestScreen(*this);
        break;
    }
    // A screen standing still still meets the limit on time, and the rest sees the day turn.
    constexpr double kLookAtTheClock = 60;
    if (state_ == State::Resting)
        dueIn_ = kLookAtTheClock;
    else if (state_ == State::Finishing)
        dueIn_ = finishWait_ >= 0 ? finishWait_ : -1;
    else if (onGame && settings.dailyMinutes > 0 && !lifted)
        // At most a frame's longest step apart, so that a still screen's time is all counted.
        dueIn_ = std::clamp(settings.dailyMinutes * 60.0 - used, 0.0, kLongestStep);
    else
        dueIn_ = -1;
}

void DailyLimit::Rest() {
    Flush(today ? today() : parents::LocalDay());
    state_ = State::Resting;
    engine::Debug::Log("DailyLimit: the day's play time is used; the rest screen covers the app");
    if (Root* root = Root::instance()) {
        root->stopSfx();
        root->PlayMusic(false);
        root->playSfx("terpasang");
    }
    if (buildRestScreen) restScreen_ = buildRestScreen(*this);
}

void DailyLimit::Wake() {
    state_ = State::Playing;
    if (restScreen_) engine::Destroy(*restScreen_);
    restScreen_ = {};
    if (Root* root = Root::instance()) root->PlayMusic(root->soundOn);
}

void DailyLimit::Lift() {
    const int day = today ? today() : parents::LocalDay();
    engine::PlayerPrefs::SaveBatch({{kLiftedDay, parents::CountedDay(day)}});
    Wake();
}

void DailyLimit::OnDestroy() { Flush(today ? today() : parents::LocalDay()); }
