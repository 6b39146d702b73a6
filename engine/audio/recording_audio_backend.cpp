// RecordingAudioBackend: records every start and stop for tests.
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"

namespace engine {

// Keeps a list of voice starts and stops in call order and answers questions by scanning it.
// StartVoice and StopVoice both go through Record, which adds the frame and source name from the
// running engine. Volume changes leave no entry.
void RecordingAudioBackend::Record(AudioRecord::Kind kind, std::uint64_t voice, const std::string& clipName, float volume,
                                   bool loop) {
    AudioRecord r;
    r.kind = kind;
    r.voice = voice;
    r.clip = clipName;
    r.volume = volume;
    r.loop = loop;
    // Without an engine the entry is still kept, with frame 0 and no source name.
    if (Engine::exists()) {
        r.frame = Engine::current().time().frameCount;
        // The source is known only while the audio service can still find the voice; otherwise it
        // stays empty and queries for a named source miss the entry.
        if (const Voice* v = Audio::voices().Find(voice)) {
            r.source = v->sourceName;
            // Stops arrive without a clip name, so it is taken from the voice.
            if (r.clip.empty() && v->clip) r.clip = v->clip->name;
        }
    }
    records_.push_back(std::move(r));
}

void RecordingAudioBackend::StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) {
    Record(AudioRecord::Kind::Start, voice, clip ? clip->name : std::string(), volume, loop);
}

void RecordingAudioBackend::StopVoice(std::uint64_t voice) { Record(AudioRecord::Kind::Stop, voice, "", 0, false); }

void RecordingAudioBackend::SetVoiceVolume(std::uint64_t, float) {}

std::vector<std::string> RecordingAudioBackend::StartedIn(int frame, const std::string& source) const {
    std::vector<std::string> out;
    // An empty source matches every start in the frame.
    for (auto& r : records_)
        if (r.kind == AudioRecord::Kind::Start && r.frame == frame && (source.empty() || r.source == source))
            out.push_back(r.clip);
    return out;
}

std::vector<std::string> RecordingAudioBackend::Started(const std::string& source) const {
    std::vector<std::string> out;
    for (auto& r : records_)
        if (r.kind == AudioRecord::Kind::Start && (source.empty() || r.source == source)) out.push_back(r.clip);
    return out;
}

int RecordingAudioBackend::StartCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.kind == AudioRecord::Kind::Start && r.clip == clip;
    }));
}

int RecordingAudioBackend::StopCount(const std::string& source) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        // Unlike in the start queries, an empty source is no wildcard here: it counts only stops
        // recorded without a source name.
        return r.kind == AudioRecord::Kind::Stop && r.source == source;
    }));
}

}  // namespace engine
