// The audio service: the engine's voices and the backend they play on.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class AudioSource;

// A sound started by a source, as the engine keeps it.
struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    Ref<AudioSource> source;
    std::string sourceName;  // the source's object name when it started
    double startedAt = 0;    // real time
    float volumeScale = 1;   // one-shots scale their source's volume
    float volume = 1;        // last volume told to the backend
    bool loop = false;
};

// The engine's side of audio: which voices play and for how long, on real time so that sound
// goes on while game time stands still. The backend only hears starts, stops and volume changes.
class AudioVoices : public Service {
public:
    AudioVoices();

    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    std::uint64_t Start(AudioSource& source, AudioClipPtr clip, float volumeScale, bool loop);
    void Stop(std::uint64_t voice);
    // False once a non-looping clip has run its length, or after Stop.
    bool IsPlaying(std::uint64_t voice) const;
    // Seconds into the clip, wrapped for looping clips; 0 when not playing.
    float Elapsed(std::uint64_t voice) const;
    const Voice* Find(std::uint64_t voice) const;
    std::size_t playingCount() const;

private:
    void Sync();  // volume changes to the backend, finished voices forgotten
    double now() const;
    bool Sounding(const Voice& v) const;

    std::shared_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
};

namespace Audio {
// The backend of the current engine; the recording one until the platform sets another.
void SetBackend(std::shared_ptr<AudioBackend> backend);
AudioBackend& backend();
AudioVoices& voices();
}  // namespace Audio

}  // namespace engine
