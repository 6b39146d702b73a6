// The game selection hub: a card for every row of the cards' table (letters, capital and small
// tracing, balloons, shadows, matching, syllables) and the home button.
#include <string>

#include "engine/core/game_object.h"
#include "menus/game_cards.h"
#include "menus/games_controller.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using G = GamesController;
using menus::CardArt;

// The screen's grid, from the centre: two rows of four cards (room for an eighth), the home button
// in the top left. On a tablet the cards grow into its extra height.
constexpr int kColumns = 4;
// Cards 420 wide at a pitch of 460 leave 40 between neighbours. On a phone the rows at 150 and
// -200 hold cards 300 high, which leaves 50 between them; on a tablet 230 and -230 with a height
// of 380 leave 80. Change a pitch or a row height together with the card sizes below, or the cards
// overlap.
constexpr float kPitch = 460, kUpper = 150, kLower = -200, kTabletUpper = 230, kTabletLower = -230;
constexpr Vector2 kCardSize{420, 300}, kTabletCardSize{420, 380};
constexpr Vector2 kLetterSize{240, 260};
// Measured from the top left anchor, so x goes right into the screen and the negative y goes down
// into it.
constexpr Vector2 kHome{120, -120};
constexpr Vector2 kHomeSize{180, 180};
// The syllable card's own colour, apart from the six of the other cards.
constexpr engine::Color kTeal = engine::Color::FromBytes(32, 168, 160);

// Positions count from the centre of the card. The tint lets one picture serve twice: the shadow
// card draws the same fish in its own colours and again in the shadow colour.
void Art(GameObject& card, const std::string& name, const std::string& picture, Vector2 position, Vector2 size,
         engine::Color tint = kit::kWhite) {
    kit::Picture(kit::Ui(name, card, kit::kCentre, position, size), picture, tint);
}

void Letter(GameObject& card, const std::string& name, const std::string& text, Vector2 position, int size) {
    kit::Label(kit::Ui(name, card, kit::kCentre, position, kLetterSize), text, size, kit::kWhite);
}

// A small card of a letter or syllable, as the matching and syllable games show them.
GameObject& Tag(GameObject& card, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                int font) {
    // Frame and text hang under one object, so the whole tag is placed by this position and size
    // alone.
    auto& frame = kit::Ui(name, card, kit::kCentre, position, size);
    kit::Picture(frame, "ui/card_frame.svg");
    kit::LabelIn(frame, "Letter", text, font, kit::kInk);
    return frame;
}

// The switch names each kind without a default, so a compiler that checks enum switches can point
// out a kind added later and not coloured here.
engine::Color ColourOf(CardArt art) {
    switch (art) {
        case CardArt::Letters: return kit::kOrange;
        case CardArt::CapitalTracing: return kit::kBlue;
        case CardArt::SmallTracing: return kit::kGreen;
        case CardArt::Balloons: return kit::kPurple;
        case CardArt::Shadow: return kit::kYellow;
        case CardArt::Matching: return kit::kRed;
        case CardArt::Syllables: return kTeal;
    }
    // Reached just for a value that matches no case; the card then gets the same orange as the
    // letters card.
    return kit::kOrange;
}

// Adds the art as children of the card, with positions from its centre. Later children are drawn
// over earlier ones, so the order of the calls matters wherever boxes overlap. A kind without a
// case leaves the card plain.
void DrawArt(GameObject& card, CardArt art) {
    switch (art) {
        case CardArt::Letters: kit::LabelIn(card, "Label", "A B C", 110, kit::kWhite); break;
        case CardArt::CapitalTracing:
            Letter(card, "Letter", "A", {-60, 0}, 200);
            Art(card, "Pencil", "ui/pencil_red.svg", {110, -10}, {130, 230});
            break;
        case CardArt::SmallTracing:
            Letter(card, "Letter", "a", {-60, 10}, 200);
            Art(card, "Pencil", "ui/pencil_yellow.svg", {110, -10}, {130, 230});
            break;
        case CardArt::Balloons:
            // The boxes are 150 wide but stand 110 apart, so each balloon overlaps the one before
            // it by up to 40. The middle one sits 15 higher.
            Art(card, "Balloon1", "ui/balloon_red.svg", {-110, 0}, {150, 240});
            Art(card, "Balloon2", "ui/balloon_yellow.svg", {0, 15}, {150, 240});
            Art(card, "Balloon3", "ui/balloon_blue.svg", {110, 0}, {150, 240});
            break;
        case CardArt::Shadow:
            // The shadow comes first because the two boxes overlap by 10 around the centre, and
            // the coloured picture must lie on top.
            Art(card, "Shadow", "pictures/Ikan.svg", {85, 0}, {190, 190}, kit::kCardShadow);
            Art(card, "Picture", "pictures/Ikan.svg", {-95, 0}, {190, 190});
            break;
        case CardArt::Matching:
            Tag(card, "CardLeft", "B", {-100, 0}, {160, 210}, 110);
            Tag(card, "CardRight", "b", {100, 0}, {160, 210}, 110);
            kit::Picture(kit::Ui("Line", card, kit::kCentre, {0, 0}, {40, 14}), "", kit::kInk);
            break;
        case CardArt::Syllables:
            Tag(card, "TileLeft", "ba", {-95, 10}, {170, 200}, 90);
            Tag(card, "TileRight", "bu", {95, 10}, {170, 200}, 90);
            // The tiles' inner edges are 20 apart, so the 24 wide join reaches 2 over each of
            // them. It has to be created after both tiles to show whole, and shares their height
            // of 10.
            kit::Picture(kit::Ui("Join", card, kit::kCentre, {0, 10}, {24, 24}), "", kit::kWhite);
            break;
    }
}

}  // namespace

void BuildPilihPermainanScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_games.svg", kit::kSky);
    auto& controller = GameObject::Create("GamesController");
    auto& games = controller.AddComponent<GamesController>();

    const float upper = kit::ByShape(kUpper, kTabletUpper), lower = kit::ByShape(kLower, kTabletLower);
    int index = 0;
    // The card is taken by reference and the press handler below keeps that reference, so the
    // table must outlive the scene's buttons.
    for (const menus::GameCard& card : menus::GameCards()) {
        // Cards fill the grid row by row in table order: index 3 is column 3 of row 0, index 4 is
        // column 0 of row 1, and index 6 is column 2 of row 1.
        const int column = index % kColumns, row = index / kColumns;
        ++index;
        // Subtracting 1.5 centres the four columns, at x = -690, -230, 230 and 690. Each row after
        // the first gets the lower height, so the grid has eight places; a ninth card would land
        // on the fifth.
        const Vector2 at{(column - (kColumns - 1) / 2.0f) * kPitch, row == 0 ? upper : lower};
        // The handler can be called after the controller is gone, so it holds a Ref and tests it
        // before the press.
        engine::Ref<G> ref(games);
        auto& button = kit::TileButton(card.name, canvas, ColourOf(card.art), kit::kCentre, at,
                                       kit::ByShape(kCardSize, kTabletCardSize), [ref, &card] {
                                           if (ref) ref->Press(card);
                                       });
        DrawArt(button.gameObject(), card.art);
    }

    kit::PictureButton("HomePress", canvas, "ui/btn_home.svg", kit::kTopLeft, kHome, kHomeSize,
                       kit::Call(games, &G::HomePress));
}
