// The game selection hub: six big cards (letters, capital and small tracing, balloons, shadows,
// matching) and the home button.
#include <string>

#include "engine/core/game_object.h"
#include "menus/games_controller.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using G = GamesController;

// The screen's grid, from the centre: two rows of three cards, the home button in the top left.
// On a tablet the cards grow into its extra height.
constexpr float kLeft = -540, kMid = 0, kRight = 540, kUpper = 150, kLower = -200, kTabletUpper = 230, kTabletLower = -230;
// The columns stand 540 apart, so cards 480 wide leave 60 between neighbours. The rows stand 350
// apart for cards 300 high (a gap of 50), and on a tablet 460 apart for cards 380 high (a gap of
// 80). Change a card size together with the matching row heights, or the rows will touch.
constexpr Vector2 kCardSize{480, 300}, kTabletCardSize{480, 380};
constexpr Vector2 kLetterSize{260, 260};
// Measured from the top left corner, so y is negative to move down into the screen.
constexpr Vector2 kHome{120, -120};
constexpr Vector2 kHomeSize{180, 180};

// A coloured card with room for its pictures.
GameObject& Card(const std::string& handler, GameObject& canvas, Vector2 position, engine::Color colour,
                 std::function<void()> onClick) {
    // What a tap runs is onClick alone; the handler text has to be kept in step with it by hand.
    return kit::TileButton(handler, canvas, colour, kit::kCentre, position, kit::ByShape(kCardSize, kTabletCardSize),
                           std::move(onClick))
        .gameObject();
}

// Positions count from the card's centre, so a picture keeps its place on the card when the tablet
// layout makes the card taller.
void Art(GameObject& card, const std::string& name, const std::string& picture, Vector2 position, Vector2 size,
         engine::Color tint = kit::kWhite) {
    kit::Picture(kit::Ui(name, card, kit::kCentre, position, size), picture, tint);
}

// The text box stays 260 square whatever the font size, so `size` changes the glyph and not the
// layout.
void Letter(GameObject& card, const std::string& name, const std::string& text, Vector2 position, int size) {
    kit::Label(kit::Ui(name, card, kit::kCentre, position, kLetterSize), text, size, kit::kWhite);
}

}  // namespace

void BuildPilihPermainanScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_games.svg", kit::kSky);
    auto& controller = GameObject::Create("GamesController");
    // The controller comes before the cards because every card's click is bound to this one
    // object.
    auto& games = controller.AddComponent<GamesController>();

    // The same choice by screen shape is made for the card size inside Card, so the two always
    // belong to one layout.
    const float upper = kit::ByShape(kUpper, kTabletUpper), lower = kit::ByShape(kLower, kTabletLower);
    auto& intro = Card("IntroPress", canvas, {kLeft, upper}, kit::kOrange, kit::Call(games, &G::IntroPress));
    kit::LabelIn(intro, "Label", "A B C", 120, kit::kWhite);

    auto& capital = Card("Menulis1Press", canvas, {kMid, upper}, kit::kBlue, kit::Call(games, &G::Menulis1Press));
    // The letter's box spans -200 to 60 and the pencil 55 to 185, so both fit in the card's -240
    // to 240 and barely meet.
    Letter(capital, "Letter", "A", {-70, 0}, 200);
    Art(capital, "Pencil", "ui/pencil_red.svg", {120, -10}, {130, 230});

    auto& small = Card("Menulis2Press", canvas, {kRight, upper}, kit::kGreen, kit::Call(games, &G::Menulis2Press));
    Letter(small, "Letter", "a", {-70, 10}, 200);
    Art(small, "Pencil", "ui/pencil_yellow.svg", {120, -10}, {130, 230});

    auto& balloons = Card("BalonPress", canvas, {kLeft, lower}, kit::kPurple, kit::Call(games, &G::BalonPress));
    Art(balloons, "Balloon1", "ui/balloon_red.svg", {-110, 0}, {150, 240});
    Art(balloons, "Balloon2", "ui/balloon_yellow.svg", {0, 15}, {150, 240});
    Art(balloons, "Balloon3", "ui/balloon_blue.svg", {110, 0}, {150, 240});

    auto& shadow = Card("BayanganPress", canvas, {kMid, lower}, kit::kYellow, kit::Call(games, &G::BayanganPress));
    // One picture drawn twice: the shadow tint turns the right copy into the silhouette of the
    // left one.
    Art(shadow, "Shadow", "pictures/Ikan.svg", {90, 0}, {200, 200}, kit::kCardShadow);
    Art(shadow, "Picture", "pictures/Ikan.svg", {-100, 0}, {200, 200});

    auto& matching = Card("MenjodohkanPress", canvas, {kRight, lower}, kit::kRed,
                          kit::Call(games, &G::MenjodohkanPress));
    // The frames span -195 to -25 and 25 to 195, which leaves a gap of 50 for the line.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -110.0f : 110.0f;
        auto& frame = kit::Ui(i == 0 ? "CardLeft" : "CardRight", matching, kit::kCentre, {x, 0}, {170, 220});
        kit::Picture(frame, "ui/card_frame.svg");
        kit::LabelIn(frame, "Letter", i == 0 ? "B" : "b", 120, kit::kInk);
    }
    // At 60 wide the line reaches 5 units into each frame, so it visibly joins the pair.
    auto& line = kit::Ui("Line", matching, kit::kCentre, {0, 0}, {60, 14});
    kit::Picture(line, "", kit::kInk);

    kit::PictureButton("HomePress", canvas, "ui/btn_home.svg", kit::kTopLeft, kHome, kHomeSize,
                       kit::Call(games, &G::HomePress));
}
