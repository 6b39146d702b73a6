// RecordingAudioBackend: the headless backend that records what played.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// What the recording backend saw: a voice starting or being stopped.
struct AudioRecord {
    enum class Kind { Start, Stop };
    Kind kind = Kind::Start;
    int frame = 0;
    std::string clip;    // the clip's name
    std::string source;  // the name of the object whose AudioSource played it
    std::uint64_t voice = 0;
    float volume = 1;
    bool loop = false;
};

// Plays nothing and writes down every start and stop, so tests can ask which clip which channel
// started in a frame. The default backend of every engine.
class RecordingAudioBackend : public AudioBackend {
public:
    void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) override;
    void StopVoice(std::uint64_t voice) override;
    void SetVoiceVolume(std::uint64_t voice, float volume) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // Clip names started in that frame, in order; only by that object when `source` is given.
    std::vector<std::string> StartedIn(int frame, const std::string& source = "") const;
    // Every clip name started so far, in order; only by that object when `source` is given.
    std::vector<std::string> Started(const std::string& source = "") const;
    int StartCount(const std::string& clip) const;
    int StopCount(const std::string& source) const;
    void Clear() { records_.clear(); }

private:
    void Record(AudioRecord::Kind kind, std::uint64_t voice, const std::string& clipName, float volume, bool loop);
    std::vector<AudioRecord> records_;
};

}  // namespace engine
