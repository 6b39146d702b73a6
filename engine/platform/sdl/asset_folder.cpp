// Finding the asset folder from the running binary's place.
#include "engine/platform/sdl/asset_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {

// Picks the asset folder by trying places in a fixed order. FindAssetFolder gathers the real
// environment and binary folder and leaves the choice to ChooseAssetFolder.
std::string ChooseAssetFolder(const char* fromEnvironment, const std::string& binaryFolder, const std::string& buildFolder) {
    namespace fs = std::filesystem;
    // A variable set to nothing counts as unset; any other value is returned without checking that
    // the folder exists.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    if (!binaryFolder.empty()) {
        std::error_code ec;
        for (const fs::path& candidate : {fs::path(binaryFolder) / "assets", fs::path(binaryFolder) / ".." / "share" / "abjad"})
            if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return buildFolder;
}

std::string FindAssetFolder() {
    std::string binaryFolder;
    if (char* base = SDL_GetBasePath()) {
        binaryFolder = base;
        // SDL allocates the path for the caller, so it is copied first and then freed.
        SDL_free(base);
    }
    return ChooseAssetFolder(std::getenv("ABJAD_ASSETS"), binaryFolder, ABJAD_ASSET_DIR);
}

}  // namespace engine::sdl
