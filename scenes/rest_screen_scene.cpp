// The rest screen: a calm night picture that takes every tap, and a small parent button to its gate.
#include "scenes/rest_screen_scene.h"

#include <string>

#include "menus/parental_gate.h"
#include "scenes/gate_panel.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace rest_screen_scene {

namespace {
constexpr int kOverEverything = 1000;
constexpr Vector2 kBear{0, 40}, kBearSize{820, 820};
constexpr Vector2 kParent{-130, 130}, kParentSize{170, 170};
}  // namespace

GameObject& BuildRestScreen(DailyLimit& limit) {
    auto& canvas = kit::OverlayCanvas("RestScreen", kOverEverything);
    // The night takes every tap, so nothing under it plays on.
    kit::Picture(kit::Stretched("Night", canvas), "", kit::kNight, true);
    kit::Picture(kit::Ui("SleepingBear", canvas, kit::kCentre, kBear, kBearSize), "ui/animal_sleep.svg");

    auto& ask = gate_panel::Build(canvas);
    const engine::Ref<ParentalGate> gateRef(ask);

    const engine::Ref<DailyLimit> limitRef(limit);
    kit::PictureButton("RestParentPress", canvas, "ui/parent.svg", kit::kBottomRight, kParent, kParentSize, [gateRef, limitRef] {
        if (!gateRef) return;
        gateRef->Ask([limitRef] {
            if (limitRef) limitRef->Lift();
        });
    });
    return canvas;
}

}  // namespace rest_screen_scene
