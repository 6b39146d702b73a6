// The completion dialog with its stars.
#include "tracing/win_dialog.h"

#include "engine/core/game_object.h"
#include "tracing/audio_sources.h"
#include "tracing/common_util.h"
#include "tracing/progress.h"
#include "tracing/timer.h"

namespace {
// Seconds between one star and the next: three stars light at about 0, 0.5 and 1.0 s after
// FadeStars begins.
constexpr float kStarDelay = 0.5f;

// Gives null when the parent, the child or its Animator is missing; Light and Hide check for that.
engine::Animator* StarAnimator(engine::Transform* stars, const char* name) {
    engine::Transform* star = stars ? stars->Find(name) : nullptr;
    return star ? star->gameObject().GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

// The opening animation starts the routine by this name, so the string must match the one in the
// dialog's content.
WinDialog::WinDialog() {
    ExposeRoutine("FadeStars", [this] { return FadeStars(); });
}

// Looks up only the references that are still unset, so those assigned beforehand are kept.
void WinDialog::Start() {
    if (!WinDialogAnimator) WinDialogAnimator = GetComponent<engine::Animator>();
    engine::Transform* stars = transform().Find("Stars");
    if (!firstStarFading) firstStarFading = StarAnimator(stars, "FirstStarFading");
    if (!secondStarFading) secondStarFading = StarAnimator(stars, "SecondStarFading");
    if (!thirdStarFading) thirdStarFading = StarAnimator(stars, "ThirdStarFading");
    if (!effectsAudioSource)
        if (auto* audio = engine::GameObject::Find("AudioSources")) {
            // Effects use the second AudioSource; with fewer than two the reference stays null and
            // Light plays no sound.
            auto channels = audio->GetComponents<engine::AudioSource>();
            if (channels.size() > 1) effectsAudioSource = channels[1];
        }
    if (!levelTitle)
        if (engine::Transform* level = transform().Find("Level"))
            levelTitle = level->gameObject().GetComponent<engine::Text>();
    if (!timer)
        if (auto* time = engine::GameObject::Find("Time")) timer = time->GetComponent<Timer>();
}

// Sets visible before the trigger, because FadeStars lights nothing while it is false.
void WinDialog::Show() {
    if (!WinDialogAnimator) return;
    visible = true;
    WinDialogAnimator->SetTrigger("Running");
}

// OnEnable runs this too, so each animator is checked for null. Stopping the coroutines ends a
// FadeStars waiting between stars, which would otherwise light the next one after closing.
void WinDialog::Hide() {
    visible = false;
    StopAllCoroutines();
    for (auto* animator : {&WinDialogAnimator, &firstStarFading, &secondStarFading, &thirdStarFading})
        if (*animator) (*animator)->SetBool("Running", false);
}

// Sound and animation are independent: a missing star animator still leaves the sound, and the
// reverse.
void WinDialog::Light(const engine::Ref<engine::Animator>& star) {
    if (effectsAudioSource)
        CommonUtil::PlayOneShotClipAt(starSoundEffect, engine::Vector3::zero(), effectsAudioSource->volume);
    if (star) star->SetTrigger("Running");
}

engine::Routine WinDialog::FadeStars() {
    if (!visible) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Cleared first, so a missing timer or progress gives no stars instead of the previous result.
    starsNumber = StarsNumber::ZERO;
    if (timer && timer->progress) starsNumber = timer->progress->starsNumber;
    switch (starsNumber) {
        case StarsNumber::THREE:
            Light(firstStarFading);
            co_await engine::WaitForSeconds{kStarDelay};
            Light(secondStarFading);
            co_await engine::WaitForSeconds{kStarDelay};
            Light(thirdStarFading);
            break;
        case StarsNumber::TWO:
            Light(firstStarFading);
            co_await engine::WaitForSeconds{kStarDelay};
            Light(secondStarFading);
            break;
        case StarsNumber::ONE:
            Light(firstStarFading);
            break;
        case StarsNumber::ZERO:
            break;
    }
    co_await engine::NextFrame{};
}

// An empty value keeps the current title.
void WinDialog::SetLevelTitle(const std::string& value) {
    if (!value.empty() && levelTitle) levelTitle->text = value;
}
