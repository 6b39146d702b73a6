// The balloon game's screen: balloons, question row, counters, cover, pop and the quiz parts.
#include "scenes/game_balon_huruf_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/balloon/balloon_letter.h"
#include "games/balloon/balloon_question.h"
#include "games/balloon/tebak_suara_game_controller.h"
#include "scenes/fader_template.h"
#include "scenes/kit.h"
#include "scenes/quiz_kit.h"
#include "scenes/root_template.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

using Controller = engine::Ref<TebakSuaraGameController>;

using kit::kBottom;
using kit::kCentre;
using kit::kInk;
using kit::kTop;
using kit::kTopLeft;
using kit::kTopRight;
using kit::kWhite;
using kit::Label;
using kit::Picture;
using kit::Stretched;
using kit::Ui;

// The screen's grid, in canvas units from the anchor each part is placed on.
// Four balloons across the middle, each with its shadow on the ground below it.
constexpr std::array<float, 4> kBalloonX{-540, -180, 180, 540};
constexpr float kBalloonY = -20;
constexpr Vector2 kBalloonSize{300, 470};
constexpr float kShadowDrop = 310;
constexpr Vector2 kShadowSize{200, 44};
// The letter sits on the round body, above the knot and string of the drawing.
constexpr Vector2 kLetterOffset{0, 62};
constexpr Vector2 kLetterSize{260, 260};
constexpr int kLetterFontSize = 170;
// The top corners: back and help.
constexpr Vector2 kTopLeftCorner{110, -110}, kTopRightCorner{-110, -110};
constexpr float kCornerButton = 180;
// The question row along the top, and the counters under it: right, wrong, mistakes.
constexpr float kQuestionRowY = -100;
constexpr Vector2 kQuestion{-70, kQuestionRowY};
constexpr Vector2 kQuestionSize{1100, 140};
constexpr Vector2 kSpeaker{590, kQuestionRowY};
constexpr float kSpeakerSize = 180;
constexpr float kCounterRowY = -210;
constexpr std::array<float, 3> kCounterX{-430, 0, 430};
constexpr Vector2 kCounterSize{400, 70};
constexpr int kCounterFontSize = 46;
// The bottom row: the level dots and the level.
constexpr float kBottomRowY = 70;
constexpr Vector2 kLevel{520, kBottomRowY};
constexpr Vector2 kLevelSize{220, 90};
// The praise box, the pop and the glass of the cover.
constexpr Vector2 kPraiseBox{0, -20};
constexpr Vector2 kPopSize{360, 360};
constexpr Vector2 kGlass{0, kBalloonY - 40};
constexpr Vector2 kGlassSize{1500, 640};

constexpr int kBalloonPictures = 36;  // A..Z, then A..J again: every window of four holds its letter
const std::array<const char*, 6> kBalloonColours{"red", "orange", "yellow", "green", "blue", "purple"};

// 36 balloon pictures: one drawing per colour, named after the letter it carries.
std::vector<engine::SpritePtr> BalloonPictures() {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < kBalloonPictures; ++i) {
        int letter = i % 26;
        auto base = engine::LoadSprite(std::string("ui/balloon_") + kBalloonColours[letter % kBalloonColours.size()] +
                                       ".svg");
        auto named = std::make_shared<engine::Sprite>(*base);
        named->name = balloon::BalloonPictureName(std::string(1, static_cast<char>('A' + letter)));
        out.push_back(std::move(named));
    }
    return out;
}

// The pop's animation: a star bursts out, turns and fades.
std::shared_ptr<AnimatorController> PopController() {
    AnimationClip clip;
    clip.Scale("Burst", {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.3f, 1.3f, 1}}, {0.45f, {1.6f, 1.6f, 1}}})
        .Rotation("Burst", {{0, 0}, {0.45f, 40}})
        .Alpha("Burst", {{0, 1}, {0.2f, 1}, {0.45f, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pop", std::move(clip));
    return controller;
}

// The pop, hidden: moved to where the popped balloon was and shown.
GameObject& BuildPop(GameObject& parent) {
    auto& pop = Ui("Balon", parent, kCentre, {}, kPopSize);
    Picture(Ui("Burst", pop, kCentre, {}, kPopSize), "ui/star_on.svg");
    pop.AddComponent<engine::Animator>().controller = PopController();
    pop.SetActive(false);
    return pop;
}

// A slow bob up and down, each balloon a little out of step with the others. It moves the
// button itself, so the press target stays where the balloon is drawn.
std::shared_ptr<AnimatorController> Float(float baseY, float phase) {
    constexpr float kPeriod = 3.2f, kRise = 14;
    constexpr int kSteps = 16;
    std::vector<engine::Keyframe> keys;
    for (int k = 0; k <= kSteps; ++k) {
        float t = kPeriod * k / kSteps;
        keys.push_back({t, baseY + kRise * std::sin(2 * 3.14159265f * (t / kPeriod + phase))});
    }
    AnimationClip clip;
    clip.loop = true;
    clip.Track("", engine::AnimatedProperty::PositionY, std::move(keys));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Melayang", std::move(clip));
    return c;
}

struct BalloonsView {
    std::vector<engine::Ref<engine::Button>> klikObject;
    std::vector<engine::Ref<GameObject>> box;
};

// The four balloons, each a button with its letter and a slow bob, and their shadows.
BalloonsView BuildBalloons(GameObject& parent, TebakSuaraGameController& ctrl) {
    BalloonsView view;
    Controller c(ctrl);
    for (int i = 0; i < 4; ++i) {
        std::string index = std::to_string(i);
        // The shadow on the ground is the balloon's companion: it goes when the balloon pops.
        auto& shadow = Ui("box" + index, parent, kCentre, {kBalloonX[i], kBalloonY - kShadowDrop}, kShadowSize);
        Picture(shadow, "ui/level_dot_off.svg", kit::kGroundShadow).preserveAspect = false;
        view.box.push_back(shadow);

        auto& balloon = Ui("klikObject" + index, parent, kCentre, {kBalloonX[i], kBalloonY}, kBalloonSize);
        auto& image = Picture(balloon, "ui/balloon_red.svg", kWhite, true);
        auto& button = balloon.AddComponent<engine::Button>();
        engine::Ref<engine::Button> self(button);
        button.onClick.AddListener([c, self] {
            if (c && self) c->TombolPress(*self);
        });
        auto& text = Label(Ui("Huruf", balloon, kCentre, kLetterOffset, kLetterSize), "", kLetterFontSize, kWhite);
        auto& label = balloon.AddComponent<BalloonLetter>();
        label.balloon = image;
        label.label = text;
        label.ink = kWhite;
        label.inkOnLight = kInk;
        label.lightTextures = {"ui/balloon_yellow.svg", "ui/balloon_orange.svg"};
        balloon.AddComponent<engine::Animator>().controller = Float(kBalloonY, 0.27f * i);
        view.klikObject.push_back(button);
    }
    return view;
}

// The top row: back and help in the corners, the question and its speaker between them.
Text& BuildTopRow(GameObject& canvas, TebakSuaraGameController& ctrl) {
    using C = TebakSuaraGameController;
    quiz_kit::IconButton("BackPress", canvas, "ui/btn_back.svg", kTopLeft, kTopLeftCorner, kCornerButton,
                         kit::Call(ctrl, &C::BackPress));
    quiz_kit::IconButton("HelpPress", canvas, "ui/btn_help.svg", kTopRight, kTopRightCorner, kCornerButton,
                         kit::Call(ctrl, &C::HelpPress));
    auto& question = Label(Ui("soalShow", canvas, kTop, kQuestion, kQuestionSize), "", 80);
    quiz_kit::IconButton("TombolSpeakerQuestion", canvas, "ui/btn_speaker.svg", kTop, kSpeaker, kSpeakerSize,
                         kit::Call(ctrl, &C::TombolSpeakerQuestion));
    return question;
}

struct CountersView {
    Text& benarShow;
    Text& salahShow;
    Text& scoreShow;
};

// The counters under the question: right, wrong, mistakes.
CountersView BuildCounters(GameObject& canvas) {
    auto counter = [&](const char* name, int column, engine::Color ink) -> Text& {
        return Label(Ui(name, canvas, kTop, {kCounterX[column], kCounterRowY}, kCounterSize), "", kCounterFontSize, ink);
    };
    auto& right = counter("benarShow", 0, kit::kRightInk);
    auto& wrong = counter("salahShow", 1, kit::kWrongInk);
    auto& mistakes = counter("scoreShow", 2, kInk);
    return {right, wrong, mistakes};
}

struct BottomRowView {
    std::vector<engine::Ref<GameObject>> buletanObject;
    Text& lvShow;
};

// The bottom row: the ten level dots and the level.
BottomRowView BuildBottomRow(GameObject& canvas) {
    auto dots = quiz_kit::LevelDots(canvas, kBottom, {0, kBottomRowY});
    return {std::move(dots), Label(Ui("lvShow", canvas, kBottom, kLevel, kLevelSize), "", 56)};
}

// Over everything but the end panel while an answer is being judged, so no second press counts.
GameObject& BuildCover(GameObject& canvas) {
    auto& cover = Stretched("Penutup", canvas);
    Picture(cover, "", kit::kClear, true);
    Picture(Ui("Kaca", cover, kCentre, kGlass, kGlassSize), "ui/cover.svg", kit::kGlass).preserveAspect = false;
    cover.SetActive(false);
    return cover;
}

}  // namespace

void BuildGameBalonHurufScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_balloon.svg", kit::kDaySky, kit::Fit::Cover);

    auto& controllerObject = GameObject::Create("TebakSuaraGameController");
    auto& ctrl = controllerObject.AddComponent<TebakSuaraGameController>();
    ctrl.jawabanGambar = BalloonPictures();

    BalloonsView balloons = BuildBalloons(canvas, ctrl);
    ctrl.klikObject = std::move(balloons.klikObject);
    ctrl.box = std::move(balloons.box);
    ctrl.soalShow = BuildTopRow(canvas, ctrl);
    const CountersView counters = BuildCounters(canvas);
    ctrl.benarShow = counters.benarShow;
    ctrl.salahShow = counters.salahShow;
    ctrl.scoreShow = counters.scoreShow;
    BottomRowView bottom = BuildBottomRow(canvas);
    ctrl.buletanObject = std::move(bottom.buletanObject);
    ctrl.lvShow = bottom.lvShow;
    ctrl.Penutup = BuildCover(canvas);
    ctrl.Balon = BuildPop(canvas);
    ctrl.AnimBox = quiz_kit::PraiseBox(canvas, kPraiseBox);
    ctrl.BlinkAnim = quiz_kit::BlinkFlash(canvas, "BlinkAnim");
    auto end = quiz_kit::EndPanel(canvas, kit::Call(ctrl, &TebakSuaraGameController::EndBoxContinuePress),
                                  kit::Call(ctrl, &TebakSuaraGameController::EndBoxMenuPress));
    ctrl.EndBox = end.EndBox;
    ctrl.EndScore = end.EndScore;
    ctrl.EndBest = end.EndBest;
    ctrl.Bintang = end.Bintang;
}
