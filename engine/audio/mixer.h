// Mixer: sums the playing voices into a stereo buffer for an audio device.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Sums the playing voices into a stereo buffer for an audio device, through a limiter so that
// voices sounding together never clip. No locking of its own: the platform holds its device lock
// around every call.
class Mixer : public AudioBackend {
public:
    // Length of the fade at a start, a stop and a volume change, so nothing clicks.
    static constexpr float kRampSeconds = 0.005f;
    // The limiter: the sum never goes above this; a voice alone (clips peak at -1 dBFS) stays under
    // it and passes untouched. Its gain drops at once on a peak and comes back over the release.
    static constexpr float kCeiling = 0.95f;
    static constexpr float kReleaseSeconds = 0.08f;

    void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) override;
    void StopVoice(std::uint64_t voice) override;
    void SetVoiceVolume(std::uint64_t voice, float volume) override;

    // Writes `frames` interleaved left/right samples at `deviceRate`, resampling each clip from its
    // own rate; voices that have finished (or faded out after a stop) are dropped.
    void Mix(float* interleavedStereo, int frames, int deviceRate);

    std::size_t voiceCount() const { return voices_.size(); }
    // The limiter's gain now: 1 when it is not holding anything down.
    float limiterGain() const { return 1.0f - reduction_; }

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
    void Limit(float* interleavedStereo, int frames, int deviceRate);
    std::vector<Playing> voices_;
    float reduction_ = 0;  // the limiter's: 1 minus its gain
};

}  // namespace engine
