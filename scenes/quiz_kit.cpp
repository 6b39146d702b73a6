// The screen parts of the quiz games, built and named as the controllers' fields expect.
#include "scenes/quiz_kit.h"

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/ui/image.h"
#include "scenes/kit.h"

namespace quiz_kit {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vector2;
using kit::kCentre;
using kit::kInk;
using kit::Label;
using kit::Picture;
using kit::Ui;

namespace {

// A controller that lights the dots by index has to stay within this count, as it fixes the length
// of the list LevelDots returns.
constexpr int kLevelDots = 10;
constexpr float kDotSize = 56, kDotSpacing = 74;
constexpr float kStarsY = 130, kMiddleStarSize = 190, kSideStarSize = 170;

// Three star slots; "BintangN" lights the first N one after another.
engine::Animator& Stars(GameObject& panel) {
    // Under the title with room for the pop (a star grows to 1.25 times its size for a moment).
    auto& stars = Ui("Bintang", panel, kCentre, {0, kStarsY}, {720, 220});
    // The slots stand at x = -230, 0 and 230, with the larger middle star raised by 10. The clips
    // below find them by the names given here, so a renamed slot would no longer be animated.
    for (int k = 1; k <= 3; ++k) {
        float size = k == 2 ? kMiddleStarSize : kSideStarSize;
        auto& slot = Ui("Star" + std::to_string(k), stars, kCentre, {(k - 2) * 230.0f, k == 2 ? 10.0f : 0.0f},
                        {size, size});
        Picture(slot, "ui/star_off.svg");
        auto& on = Ui("On", slot, kCentre, {}, {size, size});
        Picture(on, "ui/star_on.svg");
        // The lit star is hidden by its scale and stays active, so the clips need to change just
        // the scale to show it.
        on.transform().localScale = {0, 0, 1};
    }
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip rest;
    // One key at time 0 holds each lit star at zero, so this state also clears stars that an
    // earlier result left lit.
    for (int k = 1; k <= 3; ++k) rest.Scale("Star" + std::to_string(k) + "/On", {{0, {0, 0, 1}}});
    controller->AddState("Kosong", std::move(rest));
    for (int n = 1; n <= 3; ++n) {
        AnimationClip clip;
        // Each clip keys all three stars, including those that stay dark. Without the zero keys,
        // going from three stars to one could leave the second and third lit.
        for (int k = 1; k <= 3; ++k) {
            std::string path = "Star" + std::to_string(k) + "/On";
            if (k > n) {
                clip.Scale(path, {{0, {0, 0, 1}}});
                continue;
            }
            // A star starts 0.3 s after the one before, just as that one settles. The third goes
            // from zero at 0.6 s to 1.25 at 0.8 s and rests at 1 from 0.9 s, which ends the clip
            // for three stars.
            float t = 0.3f * (k - 1);
            clip.Scale(path, {{t, {0, 0, 1}}, {t + 0.2f, {1.25f, 1.25f, 1}}, {t + 0.3f, {1, 1, 1}}});
        }
        controller->AddState("Bintang" + std::to_string(n), std::move(clip));
    }
    auto& animator = stars.AddComponent<engine::Animator>();
    animator.controller = controller;
    return animator;
}

}  // namespace

engine::Button& IconButton(const std::string& handler, GameObject& parent, const std::string& picture, Vector2 anchor,
                           Vector2 position, float size, std::function<void()> onClick) {
    return kit::PictureButton(handler, parent, picture, anchor, position, {size, size}, std::move(onClick));
}

// The entry at index i is the i-th dot from the left. With ten dots 74 apart, the first lies 333
// left of the centre and the last 333 right of it.
std::vector<engine::Ref<GameObject>> LevelDots(GameObject& parent, Vector2 anchor, Vector2 centre) {
    std::vector<engine::Ref<GameObject>> dots;
    for (int i = 0; i < kLevelDots; ++i) {
        Vector2 at{centre.x + (i - (kLevelDots - 1) / 2.0f) * kDotSpacing, centre.y};
        // The unlit dot is created first and at the same place, so the lit one covers it when
        // switched on and uncovers it when switched off.
        Picture(Ui("buletanOff" + std::to_string(i), parent, anchor, at, {kDotSize, kDotSize}), "ui/level_dot_off.svg");
        auto& dot = Ui("buletanObject" + std::to_string(i), parent, anchor, at, {kDotSize, kDotSize});
        Picture(dot, "ui/level_dot_on.svg");
        dot.SetActive(false);
        dots.emplace_back(dot);
    }
    return dots;
}

void TakePresses(GameObject& box) {
    // A box without an Image is left as it is, so the picture has to be added before this call.
    if (auto* image = box.GetComponent<engine::Image>()) image->raycastTarget = true;
}

GameObject& PraiseBox(GameObject& parent, Vector2 position) {
    auto& box = Ui("AnimBox", parent, kCentre, position, {720, 420});
    // The panel picture must fill the whole 720 by 420 box, even where that changes its
    // proportions.
    Picture(box, "ui/panel.svg").preserveAspect = false;
    for (int i = 0; i < 3; ++i) {
        float big = i == 1 ? 240 : 180;
        auto& star = Ui("Star" + std::to_string(i + 1), box, kCentre, {(i - 1) * 210.0f, i == 1 ? 20.0f : -10.0f},
                        {big, big});
        Picture(star, "ui/star_on.svg");
    }
    AnimationClip clip;
    // The pop overshoots to 1.1 and settles at 0.35 s. The middle star starts to rock at that same
    // moment, 12 degrees one way and then the other, and is upright again at 1.2 s.
    clip.Scale("", {{0, {0, 0, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {0.35f, {1, 1, 1}}})
        .Rotation("Star2", {{0.35f, 0}, {0.65f, 12}, {0.95f, -12}, {1.2f, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Muncul", std::move(clip));
    box.AddComponent<engine::Animator>().controller = controller;
    // Hidden last, once the stars and the animator are in place; the controller has just to
    // activate the box.
    box.SetActive(false);
    return box;
}

engine::Animator& BlinkFlash(GameObject& parent, const std::string& name) {
    auto& flash = kit::Stretched(name, parent);
    Picture(flash, "", {1, 0.25f, 0.2f, 0});
    AnimationClip clip;
    // Two pulses, with peaks of 0.45 at 0.15 s and 0.5 s. The clip starts and ends at alpha 0,
    // like the picture itself, so the flash object can stay active and is not seen between blinks.
    clip.Alpha("", {{0, 0}, {0.15f, 0.45f}, {0.35f, 0}, {0.5f, 0.45f}, {0.8f, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Diam");
    controller->AddState("Blink", std::move(clip));
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.controller = controller;
    return animator;
}

EndPanelParts EndPanel(GameObject& parent, std::function<void()> onContinue, std::function<void()> onMenu) {
    auto& end = kit::Stretched("EndBox", parent);
    Picture(end, "", {0, 0, 0, 0.45f}, true);
    // The panel is a child of the dimming layer, so switching the layer on or off shows or hides
    // everything together.
    auto& panel = Ui("Panel", end, kCentre, {0, 0}, {1000, 780});
    Picture(panel, "ui/panel.svg").preserveAspect = false;
    Label(Ui("Judul", panel, kCentre, {0, 305}, {800, 80}), "Selesai!", 72);
    auto& stars = Stars(panel);

    // Builds one result line and returns its value text, empty until the controller fills it. The
    // caption doubles as the object's name. It is right-aligned and ends at x = 30, while the
    // value is left-aligned from x = 40, so the two meet with a gap of 10 whatever their lengths.
    auto row = [&](const std::string& caption, const char* field, float y) -> engine::Text& {
        Label(Ui(caption, panel, kCentre, {-150, y}, {360, 90}), caption + ":", 56, kInk,
              engine::TextAnchor::MiddleRight);
        return Label(Ui(field, panel, kCentre, {190, y}, {300, 90}), "", 64, kInk, engine::TextAnchor::MiddleLeft);
    };
    auto& score = row("Skor", "EndScore", -40);
    auto& best = row("Terbaik", "EndBest", -130);

    IconButton("EndBoxContinuePress", panel, "ui/btn_play.svg", kCentre, {-150, -275}, 180, std::move(onContinue));
    IconButton("EndBoxMenuPress", panel, "ui/btn_home.svg", kCentre, {150, -275}, 180, std::move(onMenu));
    end.SetActive(false);
    // The parts are matched by position, and score and best have the same type, so swapping them
    // would still compile and show each number on the other's line. The struct holds references,
    // which are good for as long as the panel exists.
    return {end, score, best, stars};
}

}  // namespace quiz_kit
