// A sound in memory as mono float samples, possibly decoded only when it first plays.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    // Empty until EnsureDecoded() for a clip read lazily.
    mutable std::vector<float> samples;
    // A lazily read clip: its length in samples from the file's header, and what decodes it.
    std::size_t declaredSamples = 0;
    mutable std::function<std::vector<float>()> decoder;

    float length() const {
        const std::size_t n = decoder ? declaredSamples : samples.size();
        return sampleRate > 0 ? static_cast<float>(n) / sampleRate : 0.0f;
    }
    // Decodes a lazy clip now. Main thread only, and before the clip reaches an audio thread; a clip
    // whose data turns out broken stays silent.
    void EnsureDecoded() const {
        if (!decoder) return;
        auto decode = std::move(decoder);
        decoder = nullptr;
        samples = decode();
    }

    // A clip read lazily: its rate and length now, its samples from `decode` when it first plays
    // (a null result plays silence).
    static std::shared_ptr<const AudioClip> Lazy(const std::string& name, int rate, std::size_t length,
                                                 std::function<std::shared_ptr<const AudioClip>()> decode) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->sampleRate = rate;
        c->declaredSamples = length;
        c->decoder = [decode = std::move(decode)] {
            std::shared_ptr<const AudioClip> decoded = decode();
            return decoded ? std::move(decoded->samples) : std::vector<float>{};
        };
        return c;
    }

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
