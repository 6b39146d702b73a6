// The asset provider: pictures and sounds by key through the platform's loader.
#include "engine/render/asset_provider.h"

#include <filesystem>

namespace engine {

namespace {
// Drops the folder and the last extension: "voice/huruf_A.wav" gives "huruf_A".
std::string Stem(const std::string& key) { return std::filesystem::path(key).stem().string(); }
}  // namespace

SpritePtr Assets::Sprite(const std::string& key) {
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    SpritePtr s = loader_ ? loader_->LoadSprite(key) : nullptr;
    if (!s) {
        auto p = std::make_shared<engine::Sprite>();
        p->name = Stem(key);
        p->texture = key;
        p->width = p->height = p->textureWidth = p->textureHeight = 256;
        // Marked only when a loader was there and gave nothing; with no loader at all the flag is
        // false.
        p->placeholder = loader_ != nullptr;
        s = p;
    }
    sprites_[key] = s;
    return s;
}

void Assets::DefinePicture(const std::string& key, const std::string& svg) {
    auto it = defined_.find(key);
    if (it != defined_.end() && it->second == svg) return;
    defined_[key] = svg;
    // Only the cache lets go: whoever holds the old sprite keeps it, and the next Sprite call
    // loads the new text.
    sprites_.erase(key);
    if (loader_) loader_->DefinePicture(key, svg);
}

AudioClipPtr Assets::Clip(const std::string& key) {
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second;
    AudioClipPtr c;
    if (loader_ && openClipsWhenAsked_) {
        // The weak pointer keeps a cached clip from holding the loader alive; once the loader is
        // gone, opening the clip yields null.
        c = AudioClip::Deferred(Stem(key), [loader = std::weak_ptr<AssetLoader>(loader_), key] {
            auto l = loader.lock();
            return l ? l->LoadClip(key) : nullptr;
        });
    } else {
        c = loader_ ? loader_->LoadClip(key) : nullptr;
    }
    if (!c) c = AudioClip::Silent(Stem(key), 1.0f);
    clips_[key] = c;
    return c;
}

SpritePtr LoadSprite(const std::string& key) { return service<Assets>().Sprite(key); }
AudioClipPtr LoadClip(const std::string& key) { return service<Assets>().Clip(key); }
void DefinePicture(const std::string& key, const std::string& svg) {
    service<Assets>().DefinePicture(key, svg);
}

}  // namespace engine
