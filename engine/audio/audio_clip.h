// AudioClip: a sound in memory, mono float samples at a sample rate.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono float samples.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }

    static std::shared_ptr<const AudioClip> Silent(const std::string& name, float seconds, int rate = 22050) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->sampleRate = rate;
        c->samples.assign(static_cast<std::size_t>(seconds * rate), 0.0f);
        return c;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
