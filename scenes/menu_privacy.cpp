// The privacy button, the policy page with its way on to the web, and the keypad of the gate.
#include "scenes/menu_privacy.h"

#include <string>

#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace menu_privacy {

namespace {

using M = MenuController;

// The button sits between the options and credits corners, below the play button.
constexpr Vector2 kButton{0, 120}, kButtonSize{340, 170};
// The page: title, the words, the close button in the corner and the web button at the bottom.
constexpr Vector2 kPageSize{1500, 900};
// The title sits below the panel's gloss band.
constexpr Vector2 kTitle{0, -150}, kTitleSize{1000, 100};
// The words end above the web button, whatever the screen's shape.
constexpr Vector2 kBody{0, 25}, kBodySize{1260, 430};
constexpr int kBodyFont = 36;
constexpr Vector2 kClose{-20, -20}, kCloseSize{180, 180};
constexpr Vector2 kWeb{0, 140}, kWebSize{520, 170};
// The gate: the question, the typed answer, and the keypad in two rows of five.
constexpr Vector2 kGateSize{1300, 860};
// Wide enough for the longest sum in words ("tiga puluh delapan tambah empat puluh delapan").
constexpr Vector2 kQuestion{0, -120}, kQuestionSize{1200, 150};
constexpr Vector2 kAnswer{0, -240}, kAnswerSize{400, 110};
constexpr float kKeyPitch = 210, kKeysTopY = 0, kKeyRowPitch = 210;
constexpr Vector2 kKeySize{180, 180};

}  // namespace

void BuildPrivacyButton(GameObject& menuBox, M& menu) {
    auto& button = kit::TileButton("PrivacyBtn", menuBox, kit::kPurple, kit::kBottom, kButton, kButtonSize,
                                   kit::Call(menu, &M::PrivacyBtn));
    menu.privacyCaption = kit::LabelIn(button.gameObject(), "Label", "Privasi", 56, kit::kWhite);
}

void BuildPrivacyPage(GameObject& dialogs, M& menu) {
    auto [page, box] = kit::Panel("PrivacyPage", dialogs, kPageSize, true);
    menu.privacyTitle = kit::Label(kit::Ui("PrivacyTitle", box, kit::kTop, kTitle, kTitleSize), "", 64, kit::kBlue);
    menu.privacyBody = kit::Label(kit::Ui("PrivacyBody", box, kit::kCentre, kBody, kBodySize), "", kBodyFont, kit::kInk,
                                  engine::TextAnchor::MiddleLeft);
    kit::PictureButton("PrivacyCloseBtn", box, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize,
                       kit::Call(menu, &M::PrivacyCloseBtn));
    auto& web = kit::TileButton("PrivacyWebBtn", box, kit::kPurple, kit::kBottom, kWeb, kWebSize,
                                kit::Call(menu, &M::PrivacyWebBtn));
    kit::LabelIn(web.gameObject(), "Label", "", 52, kit::kWhite);
    menu.PrivacyWebButton = web.gameObject();
    menu.PrivacyPage = page;

    // Over the page: only a grown-up gets past it to the web.
    auto [gate, gateBox] = kit::Panel("ParentalGate", dialogs, kGateSize, true);
    auto& gateSwitch = gate.AddComponent<ParentalGate>();
    gateSwitch.question = kit::Label(kit::Ui("Question", gateBox, kit::kTop, kQuestion, kQuestionSize), "", 52);
    gateSwitch.answer = kit::Label(kit::Ui("Answer", gateBox, kit::kTop, kAnswer, kAnswerSize), "", 84, kit::kBlue);
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = (digit + 9) % 10 % 5;  // 1 2 3 4 5 / 6 7 8 9 0
        const int row = (digit + 9) % 10 / 5;
        auto& key = kit::TileButton("GateDigit" + std::to_string(digit), gateBox, kit::kBlue, kit::kCentre,
                                    {(column - 2) * kKeyPitch, kKeysTopY - row * kKeyRowPitch}, kKeySize,
                                    kit::Call(menu, &M::GateDigit, digit));
        kit::LabelIn(key.gameObject(), "Label", std::to_string(digit), 84, kit::kWhite);
        gateSwitch.keys[static_cast<std::size_t>(digit)] = key.gameObject();
    }
    kit::PictureButton("GateCloseBtn", gateBox, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize,
                       kit::Call(menu, &M::GateCloseBtn));
    menu.Gate = gateSwitch;
    gate.SetActive(false);
    page.SetActive(false);
}

}  // namespace menu_privacy
