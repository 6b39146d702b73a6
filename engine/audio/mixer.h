// Mixer: sums the playing voices into a stereo buffer for an audio device.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Sums the playing voices into a stereo buffer for an audio device. No locking of its own: the
// platform holds its device lock around every call.
class Mixer : public AudioBackend {
public:
    // Length of the fade at a start, a stop and a volume change, so nothing clicks.
    static constexpr float kRampSeconds = 0.005f;

    void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) override;
    void StopVoice(std::uint64_t voice) override;
    void SetVoiceVolume(std::uint64_t voice, float volume) override;

    // Writes `frames` interleaved left/right samples at `deviceRate`, resampling each clip from its
    // own rate; voices that have finished (or faded out after a stop) are dropped.
    void Mix(float* interleavedStereo, int frames, int deviceRate);

    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Playing {
        std::uint64_t id;
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        float gain = 0;       // ramps toward target
        float target = 1;
        bool loop = false;
        bool stopping = false;
    };
    Playing* Find(std::uint64_t voice);
    std::vector<Playing> voices_;
};

}  // namespace engine
