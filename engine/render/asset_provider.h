// LoadSprite, LoadClip and the Assets service behind them.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"
#include "engine/render/sprite.h"

namespace engine {

// Loads pictures and sounds by asset key ("pictures/Alpukat.svg", "voice/huruf_A.wav"). A sound's key
// names the sound: "voice/huruf_A.wav" plays voice/huruf_A.ogg where the build compressed it.
// The platform plugs in a real loader; without one, pictures are 256 x 256 placeholders and
// sounds are one second of silence, so logic runs without any files.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    virtual SpritePtr LoadSprite(const std::string& key) = 0;
    virtual AudioClipPtr LoadClip(const std::string& key) = 0;
    // The keys of the files in a folder ("pictures" gives "pictures/Alpukat.svg", ...), sorted.
    virtual std::vector<std::string> List(const std::string& folder) { (void)folder; return {}; }
    // The whole text of a content file by key ("letters/capitals.txt"); nothing when unreadable.
    virtual std::optional<std::string> ReadText(const std::string& key) { (void)key; return std::nullopt; }
    // The folder the keys name files in; empty when the loader reads no folder.
    virtual std::string Folder() const { return ""; }
    // A picture made in memory: from now on `key` loads this SVG document instead of a file.
    virtual void DefinePicture(const std::string& key, const std::string& svg) { (void)key, (void)svg; }
};

class Assets : public Service {
public:
    void SetLoader(std::shared_ptr<AssetLoader> loader) { loader_ = std::move(loader); }
    AssetLoader* loader() const { return loader_.get(); }

    // Cached per key: the same key gives the same object.
    SpritePtr Sprite(const std::string& key);
    // Gives `key` an SVG document made by the app (a picture drawn from data). Defining a key again
    // with the same text keeps what was loaded; with another text the picture is made anew.
    void DefinePicture(const std::string& key, const std::string& svg);
    AudioClipPtr Clip(const std::string& key);
    // Where nothing can be heard: a clip is opened only when its length or samples are asked for.
    void OpenClipsWhenAsked(bool later) { openClipsWhenAsked_ = later; }

private:
    std::shared_ptr<AssetLoader> loader_;
    std::unordered_map<std::string, SpritePtr> sprites_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::unordered_map<std::string, std::string> defined_;
    bool openClipsWhenAsked_ = false;
};

// Shorthands on the current engine.
SpritePtr LoadSprite(const std::string& key);
AudioClipPtr LoadClip(const std::string& key);
void DefinePicture(const std::string& key, const std::string& svg);

}  // namespace engine
