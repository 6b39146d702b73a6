// AudioSource: play, stop, volume and loop of one channel.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Turns requests on one object into voices run by the shared audio service, remembering only their
// ids. voice_ holds the clip's voice, with 0 for none, and oneShots_ holds the sounds layered over
// it. Play replaces the first and leaves the second alone; Stop ends both, and disabling goes
// through Stop.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void AudioSource::Play() {
    auto& voices = Audio::voices();
    // The old voice ends before the checks below, so a Play refused for a missing clip or a
    // disabled source still silences what was playing.
    if (voice_) voices.Stop(voice_);
    voice_ = 0;
    if (!clip) {
        Debug::LogWarning("AudioSource on '" + gameObject().name + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '" + gameObject().name + "' can't play while disabled");
        return;
    }
    voice_ = voices.Start(*this, clip, 1.0f, loop);
}

void AudioSource::Stop() {
    if (!Engine::exists()) return;
    auto& voices = Audio::voices();
    if (voice_) voices.Stop(voice_);
    voice_ = 0;
    for (auto id : oneShots_) voices.Stop(id);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    auto& voices = Audio::voices();
    if (voices.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](std::uint64_t id) { return voices.IsPlaying(id); });
}

float AudioSource::time() const { return Audio::voices().Elapsed(voice_); }

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("AudioSource on '" + gameObject().name + "' was given no clip for a one-shot");
        return;
    }
    if (!isActiveAndEnabled()) return;
    auto& voices = Audio::voices();
    // Finished ids are dropped here, or the list would grow with every one-shot until the next
    // Stop.
    std::erase_if(oneShots_, [&](std::uint64_t id) { return !voices.IsPlaying(id); });
    oneShots_.push_back(voices.Start(*this, std::move(oneShot), Clamp01(volumeScale), false));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
