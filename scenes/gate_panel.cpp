// The parental gate's panel, one layout wherever a grown-up is asked.
#include "scenes/gate_panel.h"

#include <string>

#include "menus/parental_gate.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace gate_panel {

namespace {
constexpr Vector2 kGateSize{1300, 860};
// The question is wide enough for the longest sum in words ("tiga puluh delapan tambah empat puluh delapan");
// the keypad is two rows of five.
constexpr Vector2 kQuestion{0, -120}, kQuestionSize{1200, 150};
constexpr Vector2 kAnswer{0, -240}, kAnswerSize{400, 110};
// Keys of 180 at a pitch of 210 leave 30 between neighbours, both across and down. The rows are
// centred at 0 and -210.
constexpr float kKeyPitch = 210, kKeysTopY = 0, kKeyRowPitch = 210;
constexpr Vector2 kKeySize{180, 180};
constexpr Vector2 kClose{-20, -20}, kCloseSize{180, 180};
}  // namespace

// A handler given by the caller replaces the gate's own: the keys then call only that handler, and
// passing the digit on to the gate is up to it.
ParentalGate& Build(GameObject& parent, std::function<void(int digit)> onDigit, std::function<void()> onClose) {
    auto [gate, box] = kit::Panel("ParentalGate", parent, kGateSize, true);
    auto& ask = gate.AddComponent<ParentalGate>();
    ask.question = kit::Label(kit::Ui("Question", box, kit::kTop, kQuestion, kQuestionSize), "", 52);
    ask.answer = kit::Label(kit::Ui("Answer", box, kit::kTop, kAnswer, kAnswerSize), "", 84, kit::kBlue);
    // The default handlers hold this Ref and test it on each press, so a press after the gate is
    // destroyed does nothing.
    const engine::Ref<ParentalGate> self(ask);
    if (!onDigit)
        onDigit = [self](int digit) {
            if (self) self->Digit(digit);
        };
    if (!onClose)
        onClose = [self] {
            if (self) self->Close();
        };
    for (int digit = 0; digit <= 9; ++digit) {
        // Adding 9 modulo 10 moves 0 to the end: digit 1 gives 0, so column 0 of row 0; digit 6
        // gives 5, column 0 of row 1; digit 0 gives 9, column 4 of row 1.
        const int column = (digit + 9) % 10 % 5;  // 1 2 3 4 5 / 6 7 8 9 0
        const int row = (digit + 9) % 10 / 5;
        // Each key keeps its own copy of onDigit, as all ten need it.
        auto& key = kit::TileButton("GateDigit" + std::to_string(digit), box, kit::kBlue, kit::kCentre,
                                    {(column - 2) * kKeyPitch, kKeysTopY - row * kKeyRowPitch}, kKeySize,
                                    [onDigit, digit] { onDigit(digit); });
        kit::LabelIn(key.gameObject(), "Label", std::to_string(digit), 84, kit::kWhite);
        // Stored by digit, not by place: keys[0] is the key built last in the lower row.
        ask.keys[static_cast<std::size_t>(digit)] = key.gameObject();
    }
    kit::PictureButton("GateCloseBtn", box, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize, std::move(onClose));
    gate.SetActive(false);
    return ask;
}

}  // namespace gate_panel
