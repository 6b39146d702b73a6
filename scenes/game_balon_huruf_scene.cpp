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

constexpr int kBalloonPictures = 36;  // A..Z, then A..J again: every window of four holds its letter
constexpr float kBalloonWidth = 300, kBalloonHeight = 470;
constexpr std::array<float, 4> kBalloonX{-540, -180, 180, 540};
constexpr float kBalloonY = -20;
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

// The pop: a star bursts out and fades where the balloon was.
void BuildPop(GameObject& parent, TebakSuaraGameController& ctrl) {
    auto& pop = Ui("Balon", parent, kCentre, {}, {360, 360});
    auto& burst = Ui("Burst", pop, kCentre, {}, {360, 360});
    Picture(burst, "ui/star_on.svg");
    AnimationClip clip;
    clip.Scale("Burst", {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.3f, 1.3f, 1}}, {0.45f, {1.6f, 1.6f, 1}}})
        .Rotation("Burst", {{0, 0}, {0.45f, 40}})
        .Alpha("Burst", {{0, 1}, {0.2f, 1}, {0.45f, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pop", std::move(clip));
    pop.AddComponent<engine::Animator>().controller = controller;
    pop.SetActive(false);
    ctrl.Balon = pop;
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

void BuildBalloons(GameObject& parent, TebakSuaraGameController& ctrl) {
    Controller c(ctrl);
    for (int i = 0; i < 4; ++i) {
        std::string index = std::to_string(i);
        // The shadow on the ground is the balloon's companion: it goes when the balloon pops.
        auto& shadow = Ui("box" + index, parent, kCentre, {kBalloonX[i], kBalloonY - 310}, {200, 44});
        Picture(shadow, "ui/level_dot_off.svg", {0.2f, 0.3f, 0.45f, 0.35f}).preserveAspect = false;
        ctrl.box.push_back(shadow);

        auto& balloon = Ui("klikObject" + index, parent, kCentre, {kBalloonX[i], kBalloonY},
                           {kBalloonWidth, kBalloonHeight});
        auto& image = Picture(balloon, "ui/balloon_red.svg", kWhite, true);
        auto& button = balloon.AddComponent<engine::Button>();
        engine::Ref<engine::Button> self(button);
        button.onClick.AddListener([c, self] {
            if (c && self) c->TombolPress(*self);
        });
        // The letter sits on the round body, above the knot and string of the drawing.
        auto& letter = Ui("Huruf", balloon, kCentre, {0, 62}, {260, 260});
        auto& text = Label(letter, "", 170, kWhite);
        auto& label = balloon.AddComponent<BalloonLetter>();
        label.balloon = image;
        label.label = text;
        label.ink = kWhite;
        label.inkOnLight = kInk;
        label.lightTextures = {"ui/balloon_yellow.svg", "ui/balloon_orange.svg"};
        balloon.AddComponent<engine::Animator>().controller = Float(kBalloonY, 0.27f * i);
        ctrl.klikObject.push_back(button);
    }
}

void BuildHud(GameObject& canvas, TebakSuaraGameController& ctrl) {
    quiz_kit::IconButton("BackPress", canvas, "ui/btn_back.svg", kTopLeft, {110, -110}, 160,
               kit::Call(ctrl, &TebakSuaraGameController::BackPress));
    quiz_kit::IconButton("HelpPress", canvas, "ui/btn_help.svg", kTopRight, {-110, -110}, 160,
               kit::Call(ctrl, &TebakSuaraGameController::HelpPress));
    ctrl.soalShow = Label(Ui("soalShow", canvas, kTop, {-70, -100}, {1100, 140}), "", 80);
    quiz_kit::IconButton("TombolSpeakerQuestion", canvas, "ui/btn_speaker.svg", kTop, {590, -100}, 150,
               kit::Call(ctrl, &TebakSuaraGameController::TombolSpeakerQuestion));

    ctrl.benarShow = Label(Ui("benarShow", canvas, kTop, {-430, -210}, {400, 70}), "", 46, {0.1f, 0.5f, 0.2f, 1});
    ctrl.salahShow = Label(Ui("salahShow", canvas, kTop, {0, -210}, {400, 70}), "", 46, {0.75f, 0.2f, 0.15f, 1});
    ctrl.scoreShow = Label(Ui("scoreShow", canvas, kTop, {430, -210}, {400, 70}), "", 46);

    ctrl.buletanObject = quiz_kit::LevelDots(canvas, kBottom, {0, 70});
    ctrl.lvShow = Label(Ui("lvShow", canvas, kBottom, {520, 70}, {220, 90}), "", 56);
}

// Over everything but the end panel while an answer is being judged, so no second press counts.
void BuildCover(GameObject& canvas, TebakSuaraGameController& ctrl) {
    auto& cover = Stretched("Penutup", canvas);
    Picture(cover, "", {1, 1, 1, 0}, true);
    Picture(Ui("Kaca", cover, kCentre, {0, kBalloonY - 40}, {1500, 640}), "ui/cover.svg", {1, 1, 1, 0.35f})
        .preserveAspect = false;
    cover.SetActive(false);
    ctrl.Penutup = cover;
}

}  // namespace

void BuildGameBalonHurufScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_balloon.svg", kit::kDaySky, kit::Fit::Cover);

    auto& controllerObject = GameObject::Create("TebakSuaraGameController");
    auto& ctrl = controllerObject.AddComponent<TebakSuaraGameController>();
    ctrl.jawabanGambar = BalloonPictures();

    BuildBalloons(canvas, ctrl);
    BuildHud(canvas, ctrl);
    BuildCover(canvas, ctrl);
    BuildPop(canvas, ctrl);
    ctrl.AnimBox = quiz_kit::PraiseBox(canvas, {0, -20});
    ctrl.BlinkAnim = quiz_kit::BlinkFlash(canvas, "BlinkAnim");
    auto end = quiz_kit::EndPanel(canvas, kit::Call(ctrl, &TebakSuaraGameController::EndBoxContinuePress),
                                  kit::Call(ctrl, &TebakSuaraGameController::EndBoxMenuPress));
    ctrl.EndBox = end.EndBox;
    ctrl.EndScore = end.EndScore;
    ctrl.EndBest = end.EndBest;
    ctrl.Bintang = end.Bintang;
}
