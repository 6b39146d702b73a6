// The rest screen: a calm night picture that takes every tap, and a small parent button to its gate.
#include "scenes/rest_screen_scene.h"

#include <string>

#include "menus/parental_gate.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace rest_screen_scene {

namespace {
constexpr int kOverEverything = 1000;
constexpr Vector2 kBear{0, 40}, kBearSize{820, 820};
constexpr Vector2 kParent{-130, 130}, kParentSize{170, 170};
constexpr Vector2 kGateSize{1300, 860};
constexpr Vector2 kQuestion{0, -120}, kQuestionSize{860, 150};
constexpr Vector2 kAnswer{0, -240}, kAnswerSize{400, 110};
constexpr float kKeyPitch = 210, kKeyRowPitch = 210;
constexpr Vector2 kKeySize{180, 180};
constexpr Vector2 kClose{-20, -20}, kCloseSize{180, 180};
}  // namespace

GameObject& BuildRestScreen(DailyLimit& limit) {
    auto& canvas = kit::OverlayCanvas("RestScreen", kOverEverything);
    // The night takes every tap, so nothing under it plays on.
    kit::Picture(kit::Stretched("Night", canvas), "", kit::kNight, true);
    kit::Picture(kit::Ui("SleepingBear", canvas, kit::kCentre, kBear, kBearSize), "ui/animal_sleep.svg");

    auto [gate, box] = kit::Panel("ParentalGate", canvas, kGateSize, true);
    auto& ask = gate.AddComponent<ParentalGate>();
    ask.question = kit::Label(kit::Ui("Question", box, kit::kTop, kQuestion, kQuestionSize), "", 52);
    ask.answer = kit::Label(kit::Ui("Answer", box, kit::kTop, kAnswer, kAnswerSize), "", 84, kit::kBlue);
    const engine::Ref<ParentalGate> gateRef(ask);
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = (digit + 9) % 10 % 5;  // 1 2 3 4 5 / 6 7 8 9 0
        const int row = (digit + 9) % 10 / 5;
        auto& key = kit::TileButton("GateDigit" + std::to_string(digit), box, kit::kBlue, kit::kCentre,
                                    {(column - 2) * kKeyPitch, -row * kKeyRowPitch}, kKeySize, [gateRef, digit] {
                                        if (gateRef) gateRef->Digit(digit);
                                    });
        kit::LabelIn(key.gameObject(), "Label", std::to_string(digit), 84, kit::kWhite);
    }
    kit::PictureButton("GateCloseBtn", box, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize, [gateRef] {
        if (gateRef) gateRef->Close();
    });
    gate.SetActive(false);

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
