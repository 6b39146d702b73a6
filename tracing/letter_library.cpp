// A per-engine cache of the parsed letter sets.
#include "tracing/letter_library.h"

#include <map>

#include "engine/core/service.h"
#include "engine/render/asset_provider.h"

namespace app {

namespace {

struct LetterSets : engine::Service {
    std::map<std::string, LetterSet> sets;
};

}  // namespace

const LetterSet& LetterSetFile(const std::string& key) {
    auto& sets = engine::service<LetterSets>().sets;
    auto it = sets.find(key);
    if (it != sets.end()) return it->second;
    // Only the folder the app reads its assets from: a file missing there is a warning, never
    // quietly taken from the build's folder instead.
    std::string folder;
    if (engine::AssetLoader* loader = engine::service<engine::Assets>().loader()) folder = loader->Folder();
    if (folder.empty()) folder = ABJAD_ASSET_DIR;
    LetterSet set = LoadLetterSet(folder + "/" + key);
    return sets.emplace(key, std::move(set)).first->second;
}

}  // namespace app
