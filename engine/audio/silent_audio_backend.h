// SilentAudioBackend: plays nothing and keeps nothing, for a run without sound that may last long.
#pragma once
#include "engine/audio/audio_backend.h"

namespace engine {

// A headless run's backend: unlike the recorder of the tests, it keeps no history, so a session of
// any length holds no more memory for its sounds than its first minute did.
class SilentAudioBackend : public AudioBackend {
public:
    void StartVoice(std::uint64_t, AudioClipPtr, float, bool) override {}
    void StopVoice(std::uint64_t) override {}
    void SetVoiceVolume(std::uint64_t, float) override {}
};

}  // namespace engine
