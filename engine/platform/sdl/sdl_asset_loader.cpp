// Pictures and sounds from the asset folder, read as late as they can be.
#include "engine/platform/sdl/sdl_asset_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"
#include "engine/platform/sdl/vorbis_decoder.h"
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
    // Only the headers now: 79 clips decoded before the first frame were a quarter of the start-up.
    fs::path path = fs::path(textures_.assetFolder()) / key;
    const std::string name = path.stem().string();
    // The build ships music and voice compressed: a sound's key names it, its file may be the .ogg.
    if (path.extension() == ".wav") {
        fs::path ogg = fs::path(path).replace_extension(".ogg");
        std::error_code ec;
        if (fs::is_regular_file(ogg, ec)) path = ogg;
    }
    if (path.extension() == ".ogg") return OpenVorbis(path.string(), name);
    return OpenWav(path.string(), name);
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
    const fs::path where = fs::path(textures_.assetFolder()) / folder;
    std::error_code ec;
    // Error codes throughout: a loop of links or an entry that cannot be looked at is skipped with a
    // warning, never an exception out of a scene's start.
    fs::directory_iterator it(where, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_regular_file(kind)) keys.push_back(folder + "/" + it->path().filename().string());
        else if (kind) Debug::LogWarning("Skipping \"" + folder + "/" + it->path().filename().string() + "\" (" + kind.message() + ")");
    }
    if (ec && ec != std::errc::no_such_file_or_directory)
        Debug::LogWarning("Cannot list \"" + folder + "\" fully (" + ec.message() + ")");
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine::sdl
