// LoadSprite, LoadClip and the Assets service behind them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace engine {

// Loads pictures and sounds by asset key ("pictures/Alpukat.svg", "voice/huruf_A.wav").
// The platform plugs in a real loader; without one, pictures are 256 x 256 placeholders and
// sounds are one second of silence, so logic runs without any files.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    virtual SpritePtr LoadSprite(const std::string& key) = 0;
    virtual AudioClipPtr LoadClip(const std::string& key) = 0;
    // The keys of the files in a folder ("pictures" gives "pictures/Alpukat.svg", ...), sorted.
    virtual std::vector<std::string> List(const std::string& folder) { (void)folder; return {}; }
};

class Assets : public Service {
public:
    void SetLoader(std::shared_ptr<AssetLoader> loader) { loader_ = std::move(loader); }
    AssetLoader* loader() const { return loader_.get(); }

    // Cached per key: the same key gives the same object.
    SpritePtr Sprite(const std::string& key);
    AudioClipPtr Clip(const std::string& key);

private:
    std::shared_ptr<AssetLoader> loader_;
    std::unordered_map<std::string, SpritePtr> sprites_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
};

// Shorthands on the current engine.
SpritePtr LoadSprite(const std::string& key);
AudioClipPtr LoadClip(const std::string& key);

}  // namespace engine
