// A sound in memory as mono float samples, possibly decoded only when it first plays.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    // Of a clip not opened yet (Deferred), the rate and length hold once length() or
    // EnsureDecoded() has opened it.
    mutable int sampleRate = 22050;
    // Empty until EnsureDecoded() for a clip read lazily.
    mutable std::vector<float> samples;
    // A lazily read clip: its length in samples from the file's header, and what decodes it.
    mutable std::size_t declaredSamples = 0;
    mutable std::function<std::vector<float>()> decoder;
    // A clip not opened yet: what opens it.
    mutable std::function<std::shared_ptr<const AudioClip>()> opener;

    float length() const {
        EnsureOpened();
        const std::size_t n = decoder ? declaredSamples : samples.size();
        return sampleRate > 0 ? static_cast<float>(n) / sampleRate : 0.0f;
    }
    // Opens a deferred clip now (main thread only): what it cannot open is a second of silence.
    void EnsureOpened() const {
        if (!opener) return;
        auto open = std::move(opener);
        opener = nullptr;
        std::shared_ptr<const AudioClip> opened = open();
        if (opened) opened->EnsureOpened();
        sampleRate = opened ? opened->sampleRate : 22050;
        declaredSamples = opened ? opened->declaredSamples : 0;
        decoder = opened ? opened->decoder : nullptr;
        samples = opened ? opened->samples : std::vector<float>(static_cast<std::size_t>(sampleRate), 0.0f);
    }
    // Decodes a lazy clip now. Main thread only, and before the clip reaches an audio thread; a clip
    // whose data turns out broken stays silent.
    void EnsureDecoded() const {
        EnsureOpened();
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

    // A clip opened by `open` only when its length or samples are first asked for: where nothing
    // can be heard, a screen's sounds cost no reading until the game times one.
    static std::shared_ptr<const AudioClip> Deferred(const std::string& name, std::function<std::shared_ptr<const AudioClip>()> open) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->opener = std::move(open);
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
