// AudioSource: one audio channel that plays one clip at a time.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// One audio channel: plays one clip at a time. Play restarts the clip from its start.
// Disabling or destroying the source stops everything it plays.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    // Stops the clip and any one-shots still sounding.
    void Stop();
    // True while the clip or a one-shot of this source sounds.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Plays a clip over whatever this source plays, without changing its clip.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t voice_ = 0;
    std::vector<std::uint64_t> oneShots_;
};

}  // namespace engine
