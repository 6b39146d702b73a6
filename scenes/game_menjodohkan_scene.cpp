// The matching game: a column of letter cards and a column of picture cards to join by drawn lines,
// six pencils, the trash, restart, back and help buttons, level dots, praise, blink and end box.
#include <array>
#include <memory>
#include <string>

#include "core/back_layer.h"
#include "core/object_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/asset_provider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "matching/confirm_dialog2.h"
#include "matching/game_manager2.h"
#include "matching/line2.h"
#include "matching/menjodohkan_game_controller.h"
#include "matching/overlay_areas2.h"
#include "matching/pencil2.h"
#include "matching/shape2.h"
#include "matching/ui_events2.h"
#include "scenes/all_scenes.h"
#include "scenes/fader_template.h"
#include "scenes/kit.h"
#include "scenes/quiz_kit.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using kit::kBottom;
using kit::kCentre;
using kit::kTop;
using kit::kTopLeft;
using kit::kTopRight;
using kit::Label;
using kit::Picture;
using kit::Stretched;
using kit::Ui;

using Controller = MenjodohkanGameController;

// The board, in canvas units from the centre.
constexpr int kPairs = 3;
// Phone cards are 340 wide, so their inner edges lie at -260 and 260 and leave 520 units between
// the columns for drawing. Tablet cards are 360 wide and leave 500.
constexpr float kColumnX = 430;
// On a tablet the rows spread into its extra height and the cards grow.
constexpr std::array<float, kPairs> kCardY{205, -20, -245}, kTabletCardY{280, -20, -320};
// Height is bound to the row spacing above: phone rows are 225 apart, so 200-high cards leave 25
// between them; tablet rows are 300 apart and leave 50. Change both together.
constexpr Vector2 kCardSize{340, 200}, kTabletCardSize{360, 250};
// The picture and the letters (with g's and y's tails) stay inside the frame's inner edge.
constexpr float kPictureSize = 140, kTabletPictureSize = 180;
// The inset is the total for both sides, because the fill is centred: a 340 x 200 card gets a 304
// x 169 fill, 18 short at left and right.
constexpr Vector2 kFrameInset{36, 31};  // the fill's edges and corners end under the frame's band
constexpr int kLetterSize = 100, kTabletLetterSize = 120;
// Sets how many pictures CardPictures loads, so the list follows the label count that Shape2
// declares.
constexpr int kPictureCount = Shape2::kLabelCount;  // the 26 objects, then A..G again

// The pencils stand at both edges, three a side.
constexpr float kPencilX = 800;
// A pencil is drawn thinner than its touch area; the chosen one grows by a fifth and stays 20 clear.
constexpr std::array<float, 3> kPencilY{200, -30, -260}, kTabletPencilY{290, -20, -330};
// The tight case is the phone: pencils are 230 apart and a chosen one is 228 high, so it reaches
// 114 towards a neighbour's 95 and leaves 21.
constexpr Vector2 kPencilSize{180, 190}, kTabletPencilSize{180, 250};
// The picture only draws the button; the colour is what Pencil2 receives. Nothing ties the two
// together, so a new drawing needs its colour matched by hand.
struct PencilColour {
    const char* picture;
    Color color;
};
// Position in this list matters: the first three stand on the left and the rest on the right, top
// to bottom, and the first entry is the pencil chosen at the start.
const std::array<PencilColour, 6> kPencilColours{{{"ui/pencil_red.svg", Color::FromBytes(230, 57, 70)},
                                                  {"ui/pencil_orange.svg", Color::FromBytes(255, 140, 26)},
                                                  {"ui/pencil_yellow.svg", Color::FromBytes(255, 210, 58)},
                                                  {"ui/pencil_green.svg", Color::FromBytes(67, 184, 74)},
                                                  {"ui/pencil_blue.svg", Color::FromBytes(47, 134, 230)},
                                                  {"ui/pencil_purple.svg", Color::FromBytes(155, 93, 229)}}};

// Drawing order: background, lines, board, arrow head, boxes.
constexpr int kBackgroundOrder = -1000;
// Above the background's -1000 and below the board canvas at 0, so a line shows over the scenery
// but passes behind the cards.
constexpr int kFirstLineOrder = -900;
// Over the board's 0, so the head stays visible on top of a card while its line runs underneath,
// yet below the boxes at 100.
constexpr int kArrowOrder = 10;
constexpr int kBoxesOrder = 100;

// The three buttons at the top right are spaced 200 apart, which leaves 20 between them at this
// size.
constexpr float kButtonSize = 180;
// Wider than any screen in canvas units.
constexpr float kShieldSize = 10000;

// Loaded once per scene and handed to every card. The order is the picture number, so it has to
// stay in step with the object names.
std::vector<engine::SpritePtr> CardPictures() {
    std::vector<engine::SpritePtr> out;
    // The remainder wraps the names after Z: 25 gives the last object, 26 gives the first one
    // again.
    for (int i = 0; i < kPictureCount; ++i)
        out.push_back(engine::LoadSprite(std::string("pictures/") + app::kObjectNames[i % 26] + ".svg"));
    return out;
}

// ---- board ----------------------------------------------------------------

void Forward(engine::EventTrigger& trigger, engine::EventTriggerType type, Shape2& card,
             void (Shape2::*handler)(Shape2*)) {
    // Holds a Ref instead of the plain reference, so an event arriving after the card is gone does
    // nothing. The handler gets the same card as its argument as well.
    trigger.AddListener(type, [self = Ref<Shape2>(card), handler](engine::PointerEventData&) {
        if (self) (self.get()->*handler)(self.get());
    });
}

// A card: a clear hit area, a cream fill inside the frame, the label or the picture, the frame on
// top. The picture is the first picture inside the card, so scripts read it by the card's name.
Shape2& Card(const std::string& jenis, int no, GameObject& group, float x,
             const std::vector<engine::SpritePtr>& pictures) {
    // Indexes both row tables, so the number must stay from 0 to kPairs - 1.
    const auto row = static_cast<std::size_t>(no);
    const Vector2 size = kit::ByShape(kCardSize, kTabletCardSize);
    auto& card = Ui(jenis + std::to_string(no), group, kCentre, {x, kit::ByShape(kCardY[row], kTabletCardY[row])}, size);
    // The press area sits on the card object itself, where the EventTrigger is added below, and
    // covers the whole card including the frame's band.
    Picture(card, "", Color::clear(), true);
    Picture(Ui("Fill", card, kCentre, {}, {size.x - kFrameInset.x, size.y - kFrameInset.y}), "", kit::kCream);
    auto& shape = card.AddComponent<Shape2>();
    shape.jenis = jenis;
    shape.no = no;
    shape.gambar = pictures;
    // A card has either a text or an image, never both: "kiri" fills textShow, and any other value
    // of jenis takes the picture branch and fills imageShow.
    if (jenis == "kiri") {
        shape.textShow = kit::LabelIn(card, "Text", "", static_cast<int>(kit::ByShape(kLetterSize, kTabletLetterSize)), kit::kInk);
    } else {
        const float side = kit::ByShape(kPictureSize, kTabletPictureSize);
        auto& picture = Ui("Picture", card, kCentre, {}, {side, side});
        Picture(picture, "");
        shape.imageShow = picture;
    }
    // Added last so that it is drawn over the fill and the label. The ring gives up its own
    // proportions to follow the card's, which differ between phone and tablet.
    Picture(Stretched("Border", card), "ui/card_ring.svg").preserveAspect = false;
    // All four pointer events go to the card's own Shape2, so a stroke that starts on one card and
    // ends on another is reported by both.
    auto& trigger = card.AddComponent<engine::EventTrigger>();
    Forward(trigger, engine::EventTriggerType::PointerDown, shape, &Shape2::OnShapeClickDownEvent);
    Forward(trigger, engine::EventTriggerType::PointerEnter, shape, &Shape2::OnShapeClickEnterEvent);
    Forward(trigger, engine::EventTriggerType::PointerExit, shape, &Shape2::OnShapeClickExitEvent);
    Forward(trigger, engine::EventTriggerType::PointerUp, shape, &Shape2::OnShapeClickUpEvent);
    return shape;
}

// The two column parents, kept so that GameManager2 can be given them once the board is built.
struct Board {
    Ref<GameObject> leftGroup, rightGroup;
};

Board BuildBoard(GameObject& canvas) {
    auto& left = Stretched("LeftGroup", canvas);
    auto& right = Stretched("RightGroup", canvas);
    const auto pictures = CardPictures();
    // Each pass makes one row, and the partners can only be linked once both cards exist. The link
    // is set in both directions, so a match can be followed from whichever side it starts.
    for (int no = 0; no < kPairs; ++no) {
        Shape2& kiri = Card("kiri", no, left, -kColumnX, pictures);
        Shape2& kanan = Card("kanan", no, right, kColumnX, pictures);
        kiri.partner = kanan;
        kanan.partner = kiri;
    }
    return {left, right};
}

// The returned order is that of kPencilColours; the scene builder relies on it when it takes the
// front one as the starting pencil.
std::vector<Ref<Pencil2>> BuildPencils(GameObject& canvas) {
    std::vector<Ref<Pencil2>> out;
    for (std::size_t i = 0; i < kPencilColours.size(); ++i) {
        // Side and height both come from the index: 4 is not below 3, so it stands on the right,
        // and 4 % 3 = 1 puts it in the middle row.
        const float x = i < 3 ? -kPencilX : kPencilX;
        auto& button = kit::PictureButton("pencils" + std::to_string(i), canvas, kPencilColours[i].picture, kCentre,
                                          {x, kit::ByShape(kPencilY[i % 3], kTabletPencilY[i % 3])},
                                          kit::ByShape(kPencilSize, kTabletPencilSize), nullptr);
        auto& pencil = button.gameObject().AddComponent<Pencil2>();
        pencil.color = kPencilColours[i].color;
        // Connected here and not through PictureButton, because the Pencil2 it calls is added to
        // the button's object only after the button exists.
        button.onClick.AddListener([self = Ref<Pencil2>(pencil)] {
            if (self) self->OnPencilClick(self.get());
        });
        out.emplace_back(pencil);
    }
    return out;
}

// ---- lines -----------------------------------------------------------------

void BuildConnectionLine(GameObject& go) {
    // The dragging line is built without this tag, so a lookup by tag tells the lines made from
    // the template apart from it.
    go.tag = GameManager2::kLineTag;
    go.AddComponent<engine::LineRenderer>();
    go.AddComponent<Line2>();
}

struct Lines {
    Ref<Line2> dragging;
    Ref<GameObject> arrow;
};

// Builds the one line that follows the finger, with its arrow head. Neither has a canvas parent,
// so their sorting orders alone place them among the canvases.
Lines BuildDraggingLine() {
    auto& arrow = GameObject::Create("LineArrow");
    auto& head = arrow.AddComponent<engine::SpriteRenderer>();
    head.sprite = engine::LoadSprite("ui/arrow_head.svg");
    head.sortingOrder = kArrowOrder;
    // Starts hidden, as no line is being drawn when the scene opens.
    arrow.SetActive(false);

    auto& go = GameObject::Create("DraggingLine");
    go.AddComponent<engine::LineRenderer>();
    auto& line = go.AddComponent<Line2>();
    line.lineSortingOrder = kFirstLineOrder;
    line.lineArrow = arrow;
    return {line, arrow};
}

// ---- heads-up row ----------------------------------------------------------

void BuildHud(GameObject& canvas, Controller& ctrl, UIEvents2& events) {
    // Back and help go to the game controller, while restart and trash go to UIEvents2, so both
    // objects must exist before this runs.
    quiz_kit::IconButton("BackPress", canvas, "ui/btn_back.svg", kTopLeft, {110, -110}, kButtonSize,
                         kit::Call(ctrl, &Controller::BackPress));
    quiz_kit::IconButton("HelpPress", canvas, "ui/btn_help.svg", kTopRight, {-110, -110}, kButtonSize,
                         kit::Call(ctrl, &Controller::HelpPress));
    quiz_kit::IconButton("RestartClickEvent", canvas, "ui/btn_reset.svg", kTopRight, {-310, -110}, kButtonSize,
                         kit::Call(events, &UIEvents2::RestartClickEvent));
    quiz_kit::IconButton("ShowTrashConfirmDialog", canvas, "ui/btn_trash.svg", kTopRight, {-510, -110}, kButtonSize,
                         kit::Call(events, &UIEvents2::ShowTrashConfirmDialog));

    ctrl.lvShow = Label(Ui("lvShow", canvas, kTop, {0, -80}, {400, 90}), "", 64);
    ctrl.scoreShow = Label(Ui("scoreShow", canvas, kTop, {0, -160}, {500, 70}), "", 44, {0.75f, 0.2f, 0.15f, 1});

    ctrl.buletanObject = quiz_kit::LevelDots(canvas, kBottom, {0, 70});
}

// ---- trash question ---------------------------------------------------------

std::shared_ptr<AnimatorController> WhiteAreaController() {
    // Driven by a bool, so the cover stays for as long as "Running" is true. It fades in to 0.6
    // within 0.2 s, but Hidden has no fade and switches it off at once.
    auto c = std::make_shared<AnimatorController>();
    AnimationClip hidden;
    // The path is relative to the object holding the animator, so it must match the name of the
    // child created in BuildTrashDialog.
    hidden.Active("Cover", {{0, 0}});
    AnimationClip running;
    running.Active("Cover", {{0, 1}}).Alpha("Cover", {{0, 0}, {0.2f, 0.6f}});
    c->AddState("Hidden", std::move(hidden));
    c->AddState("Running", std::move(running));
    c->AddBool("Running");
    c->AddTransition("Hidden", "Running").When("Running", true);
    c->AddTransition("Running", "Hidden").When("Running", false);
    return c;
}

std::shared_ptr<AnimatorController> DialogController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip hidden;
    hidden.Active("Panel", {{0, 0}});
    AnimationClip shown;
    // The panel pops in: from 0.6 of its size to 1.05 at 0.15 s, then settles at full size by 0.22
    // s.
    shown.Active("Panel", {{0, 1}}).Scale("Panel", {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.05f, 1.05f, 1}}, {0.22f, {1, 1, 1}}});
    c->AddState("Hidden", std::move(hidden));
    c->AddState("Shown", std::move(shown));
    c->AddTrigger("On");
    c->AddTrigger("Off");
    // Starting from any state lets "On" and "Off" work whichever state the dialog is in, even when
    // it is still popping in.
    c->AddAnyStateTransition("Shown").When("On");
    c->AddAnyStateTransition("Hidden").When("Off");
    return c;
}

void BuildTrashDialog(GameObject& boxes, UIEvents2& events) {
    // The names come from constants of the classes that use them, so a rename there carries over
    // to this builder.
    auto& white = Stretched(ConfirmDialog2::kWhiteAreaName, boxes);
    Picture(Stretched("Cover", white), "", kit::kWhite, true);
    white.AddComponent<engine::Animator>().controller = WhiteAreaController();
    white.AddComponent<WhiteArea2>();

    auto& dialog = Stretched(UIEvents2::kTrashDialogName, boxes);
    // The animator sits on the dialog and not on the panel it toggles: an inactive object could
    // not animate itself back to active.
    dialog.AddComponent<engine::Animator>().controller = DialogController();
    auto& question = dialog.AddComponent<ConfirmDialog2>();
    auto& panel = Ui("Panel", dialog, kCentre, {}, {760, 520});
    Picture(panel, "ui/panel.svg", kit::kWhite, true).preserveAspect = false;
    // While the question is up nothing behind it takes a press, also before the white cover fades in.
    Picture(Ui("Shield", panel, kCentre, {}, {kShieldSize, kShieldSize}), "", Color::clear(), true);
    // The picture and the answers stay inside the frame's band and below its gloss.
    Picture(Ui("Trash", panel, kCentre, {0, 95}, {190, 190}), "ui/btn_trash.svg");
    // Both buttons share one handler and pass their own object to it, so that object is the only
    // thing that tells the answers apart.
    for (const char* name : {"YesButton", "NoButton"}) {
        const bool yes = std::string(name) == "YesButton";
        auto& button = kit::PictureButton(name, panel, yes ? "ui/btn_yes.svg" : "ui/btn_no.svg", kCentre,
                                          {yes ? -150.0f : 150.0f, -105}, {180, 180}, nullptr);
        button.onClick.AddListener([ev = Ref<UIEvents2>(events), self = Ref<GameObject>(button.gameObject())] {
            if (ev) ev->TrashConfirmDialogEvent(self.get());
        });
        // The back key answers the question "no".
        if (!yes)
            app::JoinBackKey(
                dialog, [ev = Ref<UIEvents2>(events), self = Ref<GameObject>(button.gameObject())] {
                    // Passes the "no" button itself, so the back key takes exactly the path of a
                    // press on it.
                    if (ev) ev->TrashConfirmDialogEvent(self.get());
                },
                [seen = Ref<ConfirmDialog2>(question)] { return seen && seen->visible; });
    }
    // Closed until the "Shown" clip turns it on; the shield is its child, so it blocks presses
    // only while the panel is up.
    panel.SetActive(false);
}

// ---- praise, blink and end box ---------------------------------------------

void BuildQuizParts(GameObject& boxes, Controller& ctrl) {
    // The controller needs both the flash's object and its animator, and one call supplies the
    // two.
    engine::Animator& blink = quiz_kit::BlinkFlash(boxes, "BlinkBox");
    ctrl.BlinkBox = blink.gameObject();
    ctrl.BlinkAnim = blink;
    ctrl.AnimBox = quiz_kit::PraiseBox(boxes, {0, -20});
}

void BuildEndBox(GameObject& boxes, Controller& ctrl) {
    // The panel's two buttons are bound here; the parts it returns are only handed on to the
    // controller.
    auto end = quiz_kit::EndPanel(boxes, kit::Call(ctrl, &Controller::EndBoxContinuePress),
                                  kit::Call(ctrl, &Controller::EndBoxMenuPress));
    ctrl.EndBox = end.EndBox;
    ctrl.EndScore = end.EndScore;
    ctrl.EndBest = end.EndBest;
    ctrl.Bintang = end.Bintang;
}

}  // namespace

void BuildGameMenjodohkanScene(engine::Scene&) {
    auto& background = kit::Screen("ui/bg_matching.svg", kit::kCream);
    // The background needs a canvas of its own far below the board: on a shared one, no line could
    // be drawn between the scenery and the cards.
    background.GetComponent<engine::Canvas>()->sortingOrder = kBackgroundOrder;
    // Restart loads through the canvas-fade loader; a copy that finds one alive removes itself.
    engine::Instantiate(CanvasFadeTemplate());
    auto& board = kit::OverlayCanvas("Board", 0);
    auto& boxes = kit::OverlayCanvas("Boxes", kBoxesOrder);

    // These three come before the interface because the buttons built below bind to the controller
    // and to the events object.
    auto& ctrl = GameObject::Create("MenjodohkanGameController").AddComponent<Controller>();
    auto& events = GameObject::Create("UIEvents2").AddComponent<UIEvents2>();
    auto& gm = GameObject::Create("GameManager2").AddComponent<GameManager2>();

    const Board cards = BuildBoard(board);
    const auto pencils = BuildPencils(board);
    const Lines lines = BuildDraggingLine();
    BuildHud(board, ctrl, events);
    // Order matters within this canvas: later children are drawn over earlier ones, so the end box
    // covers the praise and the trash question.
    BuildQuizParts(boxes, ctrl);
    BuildTrashDialog(boxes, events);
    BuildEndBox(boxes, ctrl);

    gm.leftGroup = cards.leftGroup;
    gm.rightGroup = cards.rightGroup;
    gm.draggingLine = lines.dragging;
    gm.lineArrow = lines.arrow;
    // Finished lines are made on demand from this template, unlike the dragging line, which is a
    // single object reused from the start.
    gm.lineTemplate = engine::Template{"Line", BuildConnectionLine};
    // The first pencil, red, is chosen in advance so that a line drawn before any pencil is
    // pressed already has a colour.
    gm.currentPencil = pencils.front();
    gm.doneSFX = engine::LoadClip("sfx/terpasang.wav");
    gm.menjodohkanGameController = ctrl;
}
