// The shadow game: the instruction and speaker on top, the shadow on the left, four answer
// pictures on the right, level dots below; praise, blink and the end panel over it all.
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/image.h"
#include "games/shadow/jigsaw_game_controller.h"
#include "games/shadow/shadow_question.h"
#include "games/shadow/ui_element_dragger_jigsaw.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/quiz_kit.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Controller = JigsawGameController;
using Dragger = UIElementDraggerJigsaw;

// The shadow, and where the answer pictures rest. An answer picture's rectangle is authored so
// that the dragger's fixed scales make it a thumbnail at rest and the shadow's size when held.
constexpr Vector2 kShadowAt{-400, -40};
constexpr float kShadowSize = 640;
constexpr float kAnswerUnit = kShadowSize / Dragger::kHeldScale.x;  // 4
constexpr float kThumbnail = kAnswerUnit * Dragger::kRestScale.x;   // 180
constexpr std::array<Vector2, 4> kAnswerAt{Vector2{330, 120}, Vector2{630, 120}, Vector2{330, -200},
                                           Vector2{630, -200}};
constexpr float kSlotSize = 230;
constexpr float kButtonSize = 180;
// Over the answers, so the filled shadow stays in sight.
constexpr Vector2 kPraiseAt{470, -40};

static_assert(kThumbnail >= kit::kMinTouch, "an answer picture at rest must stay easy to press");

// The 26 objects, then six more of A..F, so that no window of four holds a picture twice.
constexpr std::array<const char*, shadow::kPictures> kPictureNames{
    "Alpukat", "Belimbing", "Ceri",    "Delima", "Ember",   "Fosil",    "Gurita", "Hiu",      "Ikan",
    "Jeruk",   "Kupu-kupu", "Leci",    "Mangga", "Nanas",   "Obeng",    "Pisang", "Quince",   "Rambutan",
    "Stroberi", "Teripang", "Udang",   "Vas",    "Wereng",  "Xilofon",  "Yoyo",   "Zebra",    "Apel",
    "Bola",    "Cangkir",   "Daun",    "Es-krim", "Flamingo"};

std::vector<engine::SpritePtr> Pictures() {
    std::vector<engine::SpritePtr> out;
    for (const char* name : kPictureNames) out.push_back(engine::LoadSprite(std::string("pictures/") + name + ".svg"));
    return out;
}

struct HudView {
    engine::Ref<engine::Text> SoalText, lvShow, scoreShow;
    std::vector<engine::Ref<GameObject>> buletanObject;
};

HudView BuildHud(GameObject& canvas, Controller& game) {
    quiz_kit::IconButton("BackPress", canvas, "ui/btn_back.svg", kit::kTopLeft, {110, -110}, kButtonSize,
                         kit::Call(game, &Controller::BackPress));
    quiz_kit::IconButton("HelpPress", canvas, "ui/btn_help.svg", kit::kTopRight, {-110, -110}, kButtonSize,
                         kit::Call(game, &Controller::HelpPress));
    quiz_kit::IconButton("TombolSpeakerQuestion", canvas, "ui/btn_speaker.svg", kit::kTop, {600, -110}, kButtonSize,
                         kit::Call(game, &Controller::TombolSpeakerQuestion));
    HudView view;
    // The longest question fits between the back and the speaker buttons.
    view.SoalText = kit::Label(kit::Ui("SoalText", canvas, kit::kTop, {-120, -110}, {1100, 170}), "", 40);
    view.scoreShow = kit::Label(kit::Ui("scoreShow", canvas, kit::kBottom, {-620, 70}, {420, 90}), "", 46);
    view.lvShow = kit::Label(kit::Ui("lvShow", canvas, kit::kBottom, {580, 70}, {280, 90}), "", 52);
    view.buletanObject = quiz_kit::LevelDots(canvas, kit::kBottom, {0, 70});
    return view;
}

// The shadow on a light frame. The shadow itself takes the ray test, so a drop finds it.
GameObject& BuildShadow(GameObject& canvas) {
    auto& frame = kit::Ui("Bingkai", canvas, kit::kCentre, kShadowAt, {kShadowSize + 60, kShadowSize + 60});
    kit::Picture(frame, "ui/panel.svg", {1, 1, 1, 0.75f}).preserveAspect = false;
    auto& shadow = kit::Ui("dropObject", canvas, kit::kCentre, kShadowAt, {kShadowSize, kShadowSize});
    kit::Picture(shadow, "", kit::kShadow, true);
    shadow.tag = Dragger::kDropTag;
    return shadow;
}

// The resting places and, over them, the pictures; each picture carries its own image.
std::vector<engine::Ref<GameObject>> BuildAnswers(GameObject& canvas) {
    for (std::size_t i = 0; i < kAnswerAt.size(); ++i) {
        auto& slot = kit::Ui("Tempat" + std::to_string(i), canvas, kit::kCentre, kAnswerAt[i], {kSlotSize, kSlotSize});
        kit::Picture(slot, "ui/panel.svg").preserveAspect = false;
    }
    std::vector<engine::Ref<GameObject>> answers;
    for (std::size_t i = 0; i < kAnswerAt.size(); ++i) {
        auto& answer = kit::Ui("dragObject" + std::to_string(i), canvas, kit::kCentre, kAnswerAt[i],
                               {kAnswerUnit, kAnswerUnit});
        answer.transform().localScale = Dragger::kRestScale;
        kit::Picture(answer, "", kit::kWhite, true);
        answer.tag = Dragger::DRAGGABLE_TAG;
        answers.emplace_back(answer);
    }
    return answers;
}

}  // namespace

void BuildGameBayanganHurufScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_shadow.svg", kit::kSky);
    auto& game = GameObject::Create("JigsawGameController").AddComponent<Controller>();
    game.soalGambar = Pictures();

    const HudView hud = BuildHud(canvas, game);
    game.SoalText = hud.SoalText;
    game.lvShow = hud.lvShow;
    game.scoreShow = hud.scoreShow;
    game.buletanObject = hud.buletanObject;
    game.dropObject = BuildShadow(canvas);
    game.dragObject = BuildAnswers(canvas);

    quiz_kit::FeedbackAndEnd(canvas, game, kPraiseAt);

    auto& dragger = GameObject::Create("UIElementDraggerJigsaw").AddComponent<Dragger>();
    dragger.jigsawGameController = game;
}
