// SdlAssetLoader: pictures through the texture cache, sounds from WAV files.
#include "engine/platform/sdl/sdl_asset_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/sdl/wav_decoder.h"

namespace engine::sdl {

namespace fs = std::filesystem;

SpritePtr SdlAssetLoader::LoadSprite(const std::string& key) {
    const TextureCache::Entry& e = textures_.Get(key);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = fs::path(key).stem().string();
    sprite->texture = key;
    sprite->width = sprite->textureWidth = static_cast<float>(e.width);
    sprite->height = sprite->textureHeight = static_cast<float>(e.height);
    sprite->placeholder = e.placeholder;
    return sprite;
}

AudioClipPtr SdlAssetLoader::LoadClip(const std::string& key) {
    return DecodeWav(textures_.assetFolder() + "/" + key, fs::path(key).stem().string());
}

std::vector<std::string> SdlAssetLoader::List(const std::string& folder) {
    std::vector<std::string> keys;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(fs::path(textures_.assetFolder()) / folder, ec))
        if (entry.is_regular_file()) keys.push_back(folder + "/" + entry.path().filename().string());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine::sdl
