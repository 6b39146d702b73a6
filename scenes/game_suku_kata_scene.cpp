// The syllable game: back and speaker on top with the word to read between them, slots and pictures
// in the upper row, the tiles in the lower row, level dots below; praise, blink and the end panel
// over it all.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "games/suku_kata/suku_kata_game_controller.h"
#include "games/suku_kata/suku_kata_tile.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/quiz_kit.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Controller = SukuKataGameController;

constexpr float kButtonSize = 190;
constexpr float kSlotSize = 240;
constexpr float kPictureSize = 320;
constexpr int kTileFont = 120;
constexpr Vector2 kPraiseAt{0, 60};

// The build stops if a tile side falls below kit::kMinTouch, which is 120 canvas units.
static_assert(Controller::kTileSize >= kit::kMinTouch, "a tile must stay easy to press");
// Pitch is the distance between tile centres, so pitch minus size is the bare gap between
// neighbours.
static_assert(Controller::kTilePitch - Controller::kTileSize >= 20, "tiles must stay apart");

// Besides placing the widgets, this hands the word label, the level label and the dots to the
// controller. The two buttons reach it through kit::Call, which does nothing once the controller
// is gone.
void BuildHud(GameObject& canvas, Controller& game) {
    quiz_kit::IconButton("BackPress", canvas, "ui/btn_back.svg", kit::kTopLeft, {110, -110}, kButtonSize,
                         kit::Call(game, &Controller::BackPress));
    quiz_kit::IconButton("TombolSpeakerQuestion", canvas, "ui/btn_speaker.svg", kit::kTopRight, {-130, -120},
                         kButtonSize, kit::Call(game, &Controller::TombolSpeakerQuestion));
    auto& word = kit::Label(kit::Ui("KataText", canvas, kit::kTop, {0, -130}, {1000, 200}), "", 140);
    word.gameObject().SetActive(false);
    game.KataText = word;
    game.lvShow = kit::Label(kit::Ui("lvShow", canvas, kit::kBottom, {620, 70}, {240, 90}), "", 56);
    game.buletanObject = quiz_kit::LevelDots(canvas, kit::kBottom, {0, 70});
}

// Reads upperRowY and tileRowY, so both must be set before this runs. Everything it makes starts
// inactive and is appended to the controller's lists in index order.
void BuildBoard(GameObject& canvas, Controller& game) {
    for (int s = 0; s < 3; ++s) {
        // All three slots are made at x = 0, on top of one another, so they need their own places
        // before they are shown together.
        auto& slot = kit::Ui("Slot" + std::to_string(s), canvas, kit::kCentre, {0, game.upperRowY}, {kSlotSize, kSlotSize});
        kit::Picture(slot, "ui/panel.svg", {1, 1, 1, 0.8f}).preserveAspect = false;
        slot.SetActive(false);
        game.slots.emplace_back(slot);
    }
    // With p - 1 the centres fall at -480, 0 and 480; pictures 320 wide then leave 160 between
    // them. They share the slots' row height.
    for (int p = 0; p < 3; ++p) {
        auto& picture = kit::PictureButton("Picture" + std::to_string(p), canvas, "", kit::kCentre,
                                           {(p - 1) * 480.0f, game.upperRowY}, {kPictureSize, kPictureSize},
                                           kit::Call(game, &Controller::TapPicture, p));
        picture.GetComponent<engine::Image>()->preserveAspect = true;
        picture.gameObject().SetActive(false);
        game.pictures.emplace_back(picture.gameObject());
    }
    // The places given here are those of a full row of six.
    for (int t = 0; t < 6; ++t) {
        auto& tile = kit::Ui("Tile" + std::to_string(t), canvas, kit::kCentre,
                             {Controller::TileX(t, 6), game.tileRowY}, {Controller::kTileSize, Controller::kTileSize});
        // The last argument makes the back take hits, which gives the tile a surface to press.
        auto& back = kit::Picture(tile, "ui/tile.svg", kit::kOrange, true);
        back.preserveAspect = false;
        kit::LabelIn(tile, "Text", "", kTileFont, kit::kWhite);
        auto& handler = tile.AddComponent<SukuKataTile>();
        handler.game = game;
        handler.index = t;
        // The slot loop above has to come first: here the list already holds all three slots.
        handler.slots = game.slots;
        tile.SetActive(false);
        game.tiles.emplace_back(tile);
    }
}

}  // namespace

void BuildGameSukuKataScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_intro.svg", kit::kSky);
    auto& object = GameObject::Create("SukuKataGameController");
    auto& game = object.AddComponent<Controller>();
    game.voice = object.AddComponent<engine::AudioSource>();
    // A tablet's extra height goes between the rows.
    game.upperRowY = kit::ByShape(110, 200);
    // The first value is for phones and the second for tablets: the row centres lie 310 apart on a
    // phone (110 to -200) and 500 on a tablet (200 to -300).
    game.tileRowY = kit::ByShape(-200, -300);

    BuildHud(canvas, game);
    BuildBoard(canvas, game);

    // Comes after the HUD and the board, because what it adds has to lie over both.
    quiz_kit::FeedbackAndEnd(canvas, game, kPraiseAt);
}
