// Keeps the audio players of its object alive across scene changes; later copies remove themselves.
#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class AudioSources2 : public engine::Behaviour {
public:
    static AudioSources2* instance();

    std::vector<engine::Ref<engine::AudioSource>> audioSources;

protected:
    void Awake() override;
};
