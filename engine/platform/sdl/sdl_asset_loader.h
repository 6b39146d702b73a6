// SdlAssetLoader: the SDL platform's loader of pictures and sounds by key.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/sdl/texture_cache.h"
#include "engine/render/asset_provider.h"

namespace engine::sdl {

// Pictures through the texture cache (SVG and PNG), sounds from WAV files, all by key under the
// asset folder.
class SdlAssetLoader : public AssetLoader {
public:
    explicit SdlAssetLoader(TextureCache& textures) : textures_(textures) {}

    SpritePtr LoadSprite(const std::string& key) override;
    AudioClipPtr LoadClip(const std::string& key) override;
    std::vector<std::string> List(const std::string& folder) override;
    std::optional<std::string> ReadText(const std::string& key) override;
    std::string Folder() const override { return textures_.assetFolder(); }
    void DefinePicture(const std::string& key, const std::string& svg) override { textures_.Define(key, svg); }

private:
    TextureCache& textures_;
};

}  // namespace engine::sdl
