#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// One audio channel: plays one clip at a time. Play restarts the clip from its start.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Plays a clip over whatever this source plays, without changing its clip.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
};

}  // namespace engine
