// The privacy button, the policy page with its way on to the web, and the keypad of the gate.
#include "scenes/menu_privacy.h"

#include <string>

#include "scenes/gate_panel.h"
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
    const engine::Ref<M> menuRef(menu);
    auto& gateSwitch = gate_panel::Build(
        dialogs,
        [menuRef](int digit) {
            if (menuRef) menuRef->GateDigit(digit);
        },
        kit::Call(menu, &M::GateCloseBtn));
    menu.Gate = gateSwitch;
    page.SetActive(false);
}

}  // namespace menu_privacy
