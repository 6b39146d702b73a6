// The tracing catalogue of a letter set.
#include "scenes/letter_catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/canvas.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_frame.h"
#include "tracing/star_period.h"

namespace {
// A capital's height over the screen's: 800 canvas units on 1920 x 1080, the same share on a tablet.
constexpr float kCapitalShare = 0.741f;
// The small letters' box (top line to descender line) over a capital's height: their x-height
// keeps its ratio to the capitals.
constexpr float kBoxToCapital = 780.0f / 660.0f;
// Canvas units the tracing screen keeps for itself: its top bar, and its two sides (pencils on the
// left, buttons on the right, with room for a finger beside the letter). A letter wider than the
// room between the sides is drawn smaller.
constexpr float kTopBar = 116, kMargin = 6, kSides = 1000;
}  // namespace

ShapesManager& BuildLetterCatalogue(const app::LetterSet& set) {
    auto& catalogue = engine::GameObject::Create("ShapesManager").AddComponent<ShapesManager>();
    const engine::Vector2 screen = engine::Canvas::CanvasSize();
    const float capital = kCapitalShare * screen.y;
    const float room = screen.y - kTopBar - 2 * kMargin;
    const float scale = app::LetterScale(set, std::min(room, kBoxToCapital * capital), capital);
    for (const app::Letter& letter : set.letters) {
        ShapesManager::Shape record;
        const float fits = letter.width > 0 ? (screen.x - kSides) / letter.width : scale;
        record.gameTemplate = app::LetterTemplate(letter, set, std::min(scale, fits), scale);
        // Small letters are spoken by the same names as the capitals.
        std::string name = letter.title;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        record.clip = engine::LoadClip("voice/huruf_" + name + ".wav");
        record.starsTimePeriod = app::StarsTimePeriod(letter, set);
        catalogue.shapes.push_back(std::move(record));
    }
    return catalogue;
}
