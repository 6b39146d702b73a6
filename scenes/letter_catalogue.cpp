// The tracing catalogue of a letter set.
#include "scenes/letter_catalogue.h"

#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_frame.h"

namespace {
// Canvas units: the tallest letter of a set, and a capital's height.
constexpr float kLetterMaxHeight = 780, kCapitalHeight = 660;
}  // namespace

ShapesManager& BuildLetterCatalogue(const app::LetterSet& set) {
    auto& catalogue = engine::GameObject::Create("ShapesManager").AddComponent<ShapesManager>();
    const float scale = app::LetterScale(set, kLetterMaxHeight, kCapitalHeight);
    for (const app::Letter& letter : set.letters) {
        ShapesManager::Shape record;
        record.gameTemplate = app::LetterTemplate(letter, set, scale);
        // Small letters are spoken by the same names as the capitals.
        std::string name = letter.title;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        record.clip = engine::LoadClip("voice/huruf_" + name + ".wav");
        catalogue.shapes.push_back(std::move(record));
    }
    return catalogue;
}
