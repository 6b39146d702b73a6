// A per-engine cache of the parsed letter sets.
#include "tracing/letter_library.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/render/asset_provider.h"

namespace app {

namespace {

struct LetterSets : engine::Service {
    std::map<std::string, LetterSet> sets;
};

}  // namespace

const LetterSet& LetterSetFile(const std::string& key) {
    auto& sets = engine::Engine::current().service<LetterSets>().sets;
    auto it = sets.find(key);
    if (it != sets.end()) return it->second;
    std::optional<std::string> text;
    if (engine::AssetLoader* loader = engine::Engine::current().service<engine::Assets>().loader())
        text = loader->ReadText(key);
    LetterSet set = text ? ParseLetterSet(*text, key) : LoadLetterSet(std::string(ABJAD_ASSET_DIR) + "/" + key);
    return sets.emplace(key, std::move(set)).first->second;
}

}  // namespace app
