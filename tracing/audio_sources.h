// The shared audio object of the tracing screens.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The shared audio object of the tracing screens (scene object "AudioSources"). Channel 1 speaks
// the letters and gives the volume of the one-shot sounds.
class AudioSources : public engine::Behaviour {
public:
    AudioSources();

    // The live audio object of this engine, or null.
    static AudioSources* instance();

    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::AudioClipPtr bubbleSFX;

    // Channel `index`, or null when there is none.
    engine::AudioSource* Channel(int index) const;

    void PlayBubbleSFX();

protected:
    void Awake() override;
};
