// Pictures and sounds from the asset folder, read as late as they can be.
#include "engine/platform/sdl/sdl_asset_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"
#include "engine/platform/sdl/wav_decoder.h"

namespace engine::sdl {

namespace fs = std::filesystem;

SpritePtr SdlAssetLoader::LoadSprite(const std::string& key) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = fs::path(key).stem().string();
    sprite->texture = key;
    // An SVG that declares its size is rasterised only when it is first drawn: scenes load many
    // pictures they never show on their first frame.
    if (auto size = textures_.DeclaredSize(key)) {
        sprite->width = sprite->textureWidth = static_cast<float>(size->first);
        sprite->height = sprite->textureHeight = static_cast<float>(size->second);
        return sprite;
    }
    const TextureCache::Entry& e = textures_.Get(key);
    sprite->width = sprite->textureWidth = static_cast<float>(e.width);
    sprite->height = sprite->textureHeight = static_cast<float>(e.height);
    sprite->placeholder = e.placeholder;
    return sprite;
}

AudioClipPtr SdlAssetLoader::LoadClip(const std::string& key) {
    // Only the header now: 79 clips decoded before the first frame were a quarter of the start-up.
    return OpenWav(textures_.assetFolder() + "/" + key, fs::path(key).stem().string());
}

std::optional<std::string> SdlAssetLoader::ReadText(const std::string& key) {
    FileRead file = ReadRegularFile(textures_.assetFolder() + "/" + key, file_limits::kLetters);
    if (file.status == FileRead::Status::Unreadable)
        Debug::LogWarning("Cannot read \"" + key + "\" (" + file.why + ")");
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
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
