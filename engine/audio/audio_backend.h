// AudioBackend: what plays the sounds (the device mixer, or the recorder in tests).
#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// What plays the sound. Each playing AudioSource is one voice; the engine tells the backend when a
// voice starts, stops or changes volume. The SDL platform mixes voices in its audio callback; the
// headless backend only records what happened. Voice timing for isPlaying is kept by the engine.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) = 0;
    virtual void StopVoice(std::uint64_t voice) = 0;
    virtual void SetVoiceVolume(std::uint64_t voice, float volume) = 0;
};

}  // namespace engine
