// Finding the asset folder next to the running binary.
#include "engine/platform/sdl/asset_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {

std::string FindAssetFolder() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("ABJAD_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return ABJAD_ASSET_DIR;
}

}  // namespace engine::sdl
