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

// A round picture button named after its handler.
engine::Button& IconButton(const std::string& handler, GameObject& parent, const std::string& picture, Vector2 anchor,
                           Vector2 position, float size, std::function<void()> onClick) {
    return kit::PictureButton(handler, parent, picture, anchor, position, {size, size}, std::move(onClick));
}
constexpr int kLevelDots = 10;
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

std::shared_ptr<AnimatorController> OneShot(const std::string& rest, const std::string& state, AnimationClip clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState(rest);
    c->AddState(state, std::move(clip));
    return c;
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

// The praise box: a panel with three stars that springs up after a right answer.
void BuildAnimBox(GameObject& parent, TebakSuaraGameController& ctrl) {
    auto& box = Ui("AnimBox", parent, kCentre, {0, -20}, {720, 420});
    Picture(box, "ui/panel.svg").preserveAspect = false;
    for (int i = 0; i < 3; ++i) {
        float big = i == 1 ? 240 : 180;
        auto& star = Ui("Star" + std::to_string(i + 1), box, kCentre, {(i - 1) * 210.0f, i == 1 ? 20.0f : -10.0f},
                        {big, big});
        Picture(star, "ui/star_on.svg");
    }
    AnimationClip clip;
    clip.Scale("", {{0, {0, 0, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {0.35f, {1, 1, 1}}})
        .Rotation("Star2", {{0.35f, 0}, {0.65f, 12}, {0.95f, -12}, {1.2f, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Muncul", std::move(clip));
    box.AddComponent<engine::Animator>().controller = controller;
    box.SetActive(false);
    ctrl.AnimBox = box;
}

// The wrong-answer feedback: the screen flashes red twice.
void BuildBlink(GameObject& parent, TebakSuaraGameController& ctrl) {
    auto& flash = Stretched("BlinkAnim", parent);
    Picture(flash, "", {1, 0.25f, 0.2f, 0});
    AnimationClip clip;
    clip.Alpha("", {{0, 0}, {0.15f, 0.45f}, {0.35f, 0}, {0.5f, 0.45f}, {0.8f, 0}});
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.controller = OneShot("Diam", "Blink", std::move(clip));
    ctrl.BlinkAnim = animator;
}

// Three star slots; "BintangN" lights the first N one after another.
void BuildStars(GameObject& panel, TebakSuaraGameController& ctrl) {
    auto& stars = Ui("Bintang", panel, kCentre, {0, 150}, {720, 220});
    for (int k = 1; k <= 3; ++k) {
        float size = k == 2 ? 220 : 180;
        auto& slot = Ui("Star" + std::to_string(k), stars, kCentre, {(k - 2) * 230.0f, k == 2 ? 20.0f : 0.0f},
                        {size, size});
        Picture(slot, "ui/star_off.svg");
        auto& on = Ui("On", slot, kCentre, {}, {size, size});
        Picture(on, "ui/star_on.svg");
        on.transform().localScale = {0, 0, 1};
    }
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip rest;
    for (int k = 1; k <= 3; ++k) rest.Scale("Star" + std::to_string(k) + "/On", {{0, {0, 0, 1}}});
    controller->AddState("Kosong", std::move(rest));
    for (int n = 1; n <= 3; ++n) {
        AnimationClip clip;
        for (int k = 1; k <= 3; ++k) {
            std::string path = "Star" + std::to_string(k) + "/On";
            if (k > n) {
                clip.Scale(path, {{0, {0, 0, 1}}});
                continue;
            }
            float t = 0.3f * (k - 1);
            clip.Scale(path, {{t, {0, 0, 1}}, {t + 0.2f, {1.25f, 1.25f, 1}}, {t + 0.3f, {1, 1, 1}}});
        }
        controller->AddState("Bintang" + std::to_string(n), std::move(clip));
    }
    auto& animator = stars.AddComponent<engine::Animator>();
    animator.controller = controller;
    ctrl.Bintang = animator;
}

void BuildEndBox(GameObject& parent, TebakSuaraGameController& ctrl) {
    auto& end = Stretched("EndBox", parent);
    Picture(end, "", {0, 0, 0, 0.45f}, true);
    auto& panel = Ui("Panel", end, kCentre, {0, 0}, {1000, 780});
    Picture(panel, "ui/panel.svg").preserveAspect = false;
    Label(Ui("Judul", panel, kCentre, {0, 285}, {800, 100}), "Selesai!", 72);
    BuildStars(panel, ctrl);

    auto row = [&](const std::string& caption, const char* field, float y) -> Text& {
        Label(Ui(caption, panel, kCentre, {-150, y}, {360, 90}), caption + " :", 56, kInk,
              engine::TextAnchor::MiddleRight);
        return Label(Ui(field, panel, kCentre, {190, y}, {300, 90}), "", 64, kInk, engine::TextAnchor::MiddleLeft);
    };
    ctrl.EndScore = row("Skor", "EndScore", -20);
    ctrl.EndBest = row("Terbaik", "EndBest", -120);

    IconButton("EndBoxContinuePress", panel, "ui/btn_play.svg", kCentre, {-150, -275}, 180,
               kit::Call(ctrl, &TebakSuaraGameController::EndBoxContinuePress));
    IconButton("EndBoxMenuPress", panel, "ui/btn_home.svg", kCentre, {150, -275}, 180,
               kit::Call(ctrl, &TebakSuaraGameController::EndBoxMenuPress));
    end.SetActive(false);
    ctrl.EndBox = end;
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
    IconButton("BackPress", canvas, "ui/btn_back.svg", kTopLeft, {110, -110}, 160,
               kit::Call(ctrl, &TebakSuaraGameController::BackPress));
    IconButton("HelpPress", canvas, "ui/btn_help.svg", kTopRight, {-110, -110}, 160,
               kit::Call(ctrl, &TebakSuaraGameController::HelpPress));
    ctrl.soalShow = Label(Ui("soalShow", canvas, kTop, {-70, -100}, {1100, 140}), "", 80);
    IconButton("TombolSpeakerQuestion", canvas, "ui/btn_speaker.svg", kTop, {590, -100}, 150,
               kit::Call(ctrl, &TebakSuaraGameController::TombolSpeakerQuestion));

    ctrl.benarShow = Label(Ui("benarShow", canvas, kTop, {-430, -210}, {400, 70}), "", 46, {0.1f, 0.5f, 0.2f, 1});
    ctrl.salahShow = Label(Ui("salahShow", canvas, kTop, {0, -210}, {400, 70}), "", 46, {0.75f, 0.2f, 0.15f, 1});
    ctrl.scoreShow = Label(Ui("scoreShow", canvas, kTop, {430, -210}, {400, 70}), "", 46);

    for (int i = 0; i < kLevelDots; ++i) {
        Vector2 at{(i - (kLevelDots - 1) / 2.0f) * 74.0f, 70};
        Picture(Ui("buletanOff" + std::to_string(i), canvas, kBottom, at, {56, 56}), "ui/level_dot_off.svg");
        auto& dot = Ui("buletanObject" + std::to_string(i), canvas, kBottom, at, {56, 56});
        Picture(dot, "ui/level_dot_on.svg");
        dot.SetActive(false);
        ctrl.buletanObject.push_back(dot);
    }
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
    engine::Instantiate(RootTemplate());
    engine::Instantiate(FaderTemplate());

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<engine::Camera>().backgroundColor = {0.66f, 0.86f, 1, 1};

    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    // The backdrop keeps its shape and covers the screen; a tablet sees less of its sides.
    engine::Vector2 screen = engine::Canvas::CanvasSize();
    float cover = std::max(screen.x / engine::Canvas::kReferenceWidth, screen.y / engine::Canvas::kReferenceHeight);
    auto& background = Ui("Background", canvas, kCentre, {},
                          {engine::Canvas::kReferenceWidth * cover, engine::Canvas::kReferenceHeight * cover});
    Picture(background, "ui/bg_balloon.svg").preserveAspect = false;

    auto& controllerObject = GameObject::Create("TebakSuaraGameController");
    auto& ctrl = controllerObject.AddComponent<TebakSuaraGameController>();
    ctrl.jawabanGambar = BalloonPictures();

    BuildBalloons(canvas, ctrl);
    BuildHud(canvas, ctrl);
    BuildCover(canvas, ctrl);
    BuildPop(canvas, ctrl);
    BuildAnimBox(canvas, ctrl);
    BuildBlink(canvas, ctrl);
    BuildEndBox(canvas, ctrl);
}
