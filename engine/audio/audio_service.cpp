// The audio service: voices started by sources, swept each frame.
#include "engine/audio/audio_service.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// Keeps a record of the sounds started and works out from real time and clip length whether they
// still play, without asking the backend. Start and Stop change the list and tell the backend at
// once. Sync runs each frame to drop finished voices and pass on volume changes. Until another
// backend is set, a recording one takes the calls.
AudioVoices::AudioVoices() : backend_(std::make_shared<RecordingAudioBackend>()) {
    Engine::current().AddLateSystem([this] { Sync(); });
    // A sound that ends is news to whoever waits on it: a frame is due then.
    Engine::current().AddDueSource([this] {
        double due = Engine::kNothingDue;
        for (const Voice& v : voices_)
            if (!v.loop) due = std::min(due, v.startedAt + v.clip->length() - now());
        return due;
    });
}

void AudioVoices::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // backend_ must not be null, since it is dereferenced unchecked elsewhere.
    if (!backend) {
        Debug::LogWarning("Audio backend set to none; recording instead");
        backend = std::make_shared<RecordingAudioBackend>();
    }
    backend_ = std::move(backend);
}

double AudioVoices::now() const { return Engine::current().time().realtime; }

std::uint64_t AudioVoices::Start(AudioSource& source, AudioClipPtr clip, float volumeScale, bool loop) {
    Voice v;
    // Counting starts at 1, so 0 is not handed out as a voice.
    v.id = ++lastId_;
    v.clip = std::move(clip);
    v.source = Ref<AudioSource>(source);
    v.sourceName = source.gameObject().name;
    v.startedAt = now();
    v.volumeScale = volumeScale;
    // Just the source's volume is clamped: 1.5 with a scale of 0.5 gives 0.5.
    v.volume = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
    v.loop = loop;
    voices_.push_back(v);
    // The backend may look the voice up while it starts it.
    backend_->StartVoice(v.id, v.clip, v.volume, v.loop);
    return v.id;
}

void AudioVoices::Stop(std::uint64_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    // An unknown id, or one already swept by Sync, is ignored.
    if (it == voices_.end()) return;
    // The backend may look the voice up while it stops it.
    if (Sounding(*it)) backend_->StopVoice(voice);
    voices_.erase(it);
}

// The pointer leads into voices_ and holds until the next Start, Stop or Sync. A finished voice is
// still found until it is swept.
const Voice* AudioVoices::Find(std::uint64_t voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

bool AudioVoices::Sounding(const Voice& v) const { return v.loop || now() - v.startedAt < v.clip->length(); }

bool AudioVoices::IsPlaying(std::uint64_t voice) const {
    const Voice* v = Find(voice);
    return v && Sounding(*v);
}

float AudioVoices::Elapsed(std::uint64_t voice) const {
    const Voice* v = Find(voice);
    if (!v || !Sounding(*v)) return 0;
    double t = now() - v->startedAt;
    double len = v->clip->length();
    // 5 seconds into a looping 2 second clip gives 1. The length check avoids fmod by zero.
    if (v->loop && len > 0) t = std::fmod(t, len);
    return static_cast<float>(t);
}

std::size_t AudioVoices::playingCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return Sounding(v); }));
}

void AudioVoices::Sync() {
    // The backend gets no StopVoice for a sound that ran out by itself.
    std::erase_if(voices_, [this](const Voice& v) { return !Sounding(v); });
    for (Voice& v : voices_) {
        // A voice whose source is gone plays on at its last volume.
        if (!v.source) continue;
        float volume = std::clamp(v.source->volume, 0.0f, 1.0f) * v.volumeScale;
        if (volume != v.volume) {
            v.volume = volume;
            backend_->SetVoiceVolume(v.id, volume);
        }
    }
}

namespace Audio {
// Looked up on each call, so it follows whichever engine is current.
AudioVoices& voices() { return Engine::current().service<AudioVoices>(); }
void SetBackend(std::shared_ptr<AudioBackend> backend) { voices().SetBackend(std::move(backend)); }
AudioBackend& backend() { return voices().backend(); }
}  // namespace Audio

}  // namespace engine
