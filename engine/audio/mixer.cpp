// Mixer: sums the playing voices into a stereo buffer and limits the sum.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace engine {

// Mixes mono clips into interleaved stereo, one voice after another, then limits the sum.
// Starting, stopping and volume calls only edit entries in voices_; Mix does the fading,
// resampling and removal, so a stopped voice stays listed until a later Mix has faded it out. The
// limiter's reduction_ carries over from one buffer to the next.
Mixer::Playing* Mixer::Find(std::uint64_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Playing& p) { return p.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void Mixer::StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) {
    if (!clip) return;
    clip->EnsureDecoded();
    // Mix relies on this check: it wraps positions by the sample count and advances by the clip's
    // rate, so neither may be zero.
    if (clip->samples.empty() || clip->sampleRate <= 0) return;
    // Reusing an id replaces its voice, which keeps ids unique for Find.
    std::erase_if(voices_, [voice](const Playing& p) { return p.id == voice; });
    // Gain starts at 0 and the volume becomes the target, so the first frames fade in.
    voices_.push_back(Playing{voice, std::move(clip), 0.0, 0.0f, std::clamp(volume, 0.0f, 1.0f), loop, false});
}

void Mixer::StopVoice(std::uint64_t voice) {
    if (Playing* p = Find(voice)) p->stopping = true;
}

void Mixer::SetVoiceVolume(std::uint64_t voice, float volume) {
    if (Playing* p = Find(voice)) p->target = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::Mix(float* out, int frames, int deviceRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    if (deviceRate <= 0) {
        Debug::LogWarning("Mixer asked for a device rate of " + std::to_string(deviceRate) + "; writing silence");
        return;
    }
    // Gain change per frame: at 48000 Hz a full fade takes 0.005 * 48000 = 240 frames, so the step
    // is 1/240.
    const float rampStep = 1.0f / (kRampSeconds * static_cast<float>(deviceRate));
    for (Playing& v : voices_) {
        const auto& samples = v.clip->samples;
        const double n = static_cast<double>(samples.size());
        const double step = static_cast<double>(v.clip->sampleRate) / deviceRate;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.loop) break;
                // The wrap keeps the fraction, so loops stay in time: with 100 samples, position
                // 100.5 becomes 0.5.
                v.position = std::fmod(v.position, n);
            }
            float goal = v.stopping ? 0.0f : v.target;
            v.gain = v.gain < goal ? std::min(goal, v.gain + rampStep) : std::max(goal, v.gain - rampStep);
            if (v.stopping && v.gain <= 0.0f) break;

            auto i = static_cast<std::size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(i));
            float a = samples[i];
            // Blends towards the next sample: position 2.25 between 0.4 and 0.8 gives 0.5. Past
            // the last sample a loop blends into its first, and other clips into silence.
            float b = i + 1 < samples.size() ? samples[i + 1] : (v.loop ? samples[0] : 0.0f);
            float s = (a + (b - a) * frac) * v.gain;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Playing& v) {
        return (v.stopping && v.gain <= 0.0f) || (!v.loop && v.position >= static_cast<double>(v.clip->samples.size()));
    });
    Limit(out, frames, deviceRate);
}

void Mixer::Limit(float* out, int frames, int deviceRate) {
    // What is left of the gain's reduction after one frame of release. The reduction is kept rather
    // than the gain, which would stall just under 1: small steps added to a float near 1 round away.
    const float keep = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(deviceRate)));
    for (int f = 0; f < frames; ++f) {
        float& left = out[2 * f];
        float& right = out[2 * f + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // A peak of 1.9 needs gain 0.5, so the reduction jumps to 0.5 at once; quieter frames then
        // let it shrink by keep each frame.
        reduction_ = std::max(1.0f - needed, reduction_ * keep);
        const float gain = 1.0f - reduction_;
        // The clamp only catches rounding at the ceiling.
        left = std::clamp(left * gain, -kCeiling, kCeiling);
        right = std::clamp(right * gain, -kCeiling, kCeiling);
    }
}

}  // namespace engine
