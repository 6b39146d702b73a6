// The completion dialog with its stars.
#pragma once
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "tracing/stars_number.h"

class Timer;

// The completion dialog: opens when a letter is done and lights the earned stars one by one.
// Children: "Stars" with "FirstStarFading", "SecondStarFading", "ThirdStarFading"; "Level".
class WinDialog : public engine::Behaviour {
public:
    WinDialog();

    StarsNumber starsNumber = StarsNumber::ZERO;
    engine::AudioClipPtr starSoundEffect;
    engine::Ref<engine::Animator> WinDialogAnimator;
    engine::Ref<engine::Animator> firstStarFading, secondStarFading, thirdStarFading;
    engine::Ref<engine::Text> levelTitle;
    engine::Ref<Timer> timer;
    engine::Ref<engine::AudioSource> effectsAudioSource;
    bool visible = false;

    void Show();
    void Hide();
    // Started by the dialog's content (an event of its opening animation), by name.
    engine::Routine FadeStars();
    void SetLevelTitle(const std::string& value);

protected:
    void Start() override;
    void OnEnable() override { Hide(); }

private:
    void Light(const engine::Ref<engine::Animator>& star);
};
