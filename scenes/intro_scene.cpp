// The alphabet introduction: the letter in both forms, its picture and name, arrows and the
// speaker, and a strip of all 26 letters along the bottom that glides with the current one.
#include <string>
#include <vector>

#include "core/object_names.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/intro_controller.h"
#include "menus/scroll_rect_snap.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using I = IntroController;

// The screen's grid. The letter card on the left and the picture with its name on the right, at
// the height of the arrows on the screen's edges; the strip along the bottom.
constexpr Vector2 kCard{-400, 110}, kCardSize{640, 520};
// The letter is pressable too: its area ends well above the speaker.
constexpr Vector2 kLetter{0, 50}, kLetterSize{620, 340};
constexpr Vector2 kSpeaker{0, -10}, kSpeakerSize{180, 180};
constexpr Vector2 kPicture{380, 170}, kPictureSize{560, 440};
constexpr Vector2 kName{380, -120}, kNameSize{700, 130};
constexpr float kArrowY = 110, kArrowInset = 130;
constexpr Vector2 kArrowSize{180, 180};
constexpr Vector2 kHome{120, -120}, kHomeSize{170, 170};
// The strip: the full width less room for the arrows' reach, 25 above the bottom edge. Its
// frame's corners keep their round shape; the letters show only inside the frame's band.
constexpr Vector2 kStrip{0, 25};
constexpr float kStripWidthDelta = -200, kStripHeight = 240, kTabletStripHeight = 300;
constexpr engine::Image::Border kFrameBorder{72, 72, 72, 72};  // pixels of ui/panel.svg
constexpr float kFrameScale = 0.5f, kFrameBand = 18, kTileCornerScale = 0.4f;

constexpr int kLetters = 26;
// Letter buttons and the cells they stand in; bigger in a tablet's extra height.
constexpr float kCell = 205, kButton = 180, kTabletCell = 260, kTabletButton = 230;
// Space before the first and after the last button, so A and Z sit clear of the view's ends.
constexpr float kPad = 12;

struct StripView {
    GameObject& view;
    std::vector<engine::Ref<engine::Button>> buttons;
};

// The strip of 26 letter buttons along the bottom, which glides to keep the current one in view.
StripView BuildStrip(GameObject& canvas, I& intro) {
    std::vector<engine::Ref<engine::Button>> buttons;
    auto& view = GameObject::Create("ScrollView", &canvas.transform());
    view.SetActive(false);
    auto& rect = view.AddComponent<engine::RectTransform>();
    // Along the bottom edge, with room for the arrows' reach on both sides.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = kStrip;
    const float height = kit::ByShape(kStripHeight, kTabletStripHeight);
    const float cell = kit::ByShape(kCell, kTabletCell), button = kit::ByShape(kButton, kTabletButton);
    rect.sizeDelta = {kStripWidthDelta, height};
    auto& frame = kit::Picture(view, "ui/panel.svg", kit::kMilk, true);
    frame.preserveAspect = false;
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = kFrameBorder;
    frame.sliceScale = kFrameScale;
    auto& viewport = kit::Stretched("Viewport", view);
    auto& viewportRect = static_cast<engine::RectTransform&>(viewport.transform());
    viewportRect.sizeDelta = {-2 * kFrameBand, -2 * kFrameBand};
    viewport.AddComponent<engine::RectMask2D>();

    auto& content = GameObject::Create("Content", &viewport.transform());
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.anchorMin = contentRect.anchorMax = {0, 0.5f};
    contentRect.pivot = {0, 0.5f};
    contentRect.sizeDelta = {kLetters * cell + 2 * kPad, height - 2 * kFrameBand};
    for (int i = 0; i < kLetters; ++i) {
        auto& b = kit::PictureButton("ButtonScroll" + std::to_string(i), content, "", {0, 0.5f},
                                     {kPad + cell * i + cell / 2, 0}, {button, button},
                                     kit::Call(intro, &I::ButtonInsideScrollPress, i));
        auto* tile = b.GetComponent<engine::Image>();
        tile->sprite = engine::LoadSprite("ui/panel.svg");
        tile->preserveAspect = false;
        tile->type = engine::Image::Type::Sliced;
        tile->sliceBorder = kFrameBorder;
        tile->sliceScale = kTileCornerScale;
        // Dark tiles, so the white letters and the yellow current one both stand out.
        tile->color = i % 2 ? kit::kNight : kit::kPlum;
        kit::LabelIn(b.gameObject(), "Label", std::string(1, static_cast<char>('A' + i)), 96, kit::kWhite);
        buttons.push_back(b);
    }
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = contentRect;
    scroll.viewport = viewportRect;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    auto& snap = view.AddComponent<ScrollRectSnap>();
    snap.screens = kLetters;
    snap.snapSpeed = 8;
    snap.inertiaCutoffMagnitude = 1500;
    snap.controllTag = "Intro";
    view.SetActive(true);
    return {view, std::move(buttons)};
}

}  // namespace

void BuildIntroScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_intro.svg", kit::kBlush);
    auto& controller = GameObject::Create("IntroController");
    controller.SetActive(false);
    auto& intro = controller.AddComponent<IntroController>();
    for (const char* object : app::kObjectNames)
        intro.GambarIntro.push_back(engine::LoadSprite(std::string("pictures/") + object + ".svg"));

    // The letter card on the left, the picture and its name on the right.
    auto& card = kit::Ui("LetterCard", canvas, kit::kCentre, kCard, kCardSize);
    kit::Picture(card, "ui/panel.svg").preserveAspect = false;
    // The big letter and the picture look like things to press, and speak as the speaker does.
    auto& letter = kit::Ui("namaHuruf", card, kit::kCentre, kLetter, kLetterSize);
    intro.namaHuruf = kit::Label(letter, "", 250, kit::kRed);
    intro.namaHuruf->raycastTarget = true;
    letter.AddComponent<engine::Button>().onClick.AddListener(kit::Call(intro, &I::SpeakerPress));
    kit::PictureButton("SpeakerPress", card, "ui/btn_speaker.svg", kit::kBottom, kSpeaker, kSpeakerSize,
                       kit::Call(intro, &I::SpeakerPress));

    auto& shown = kit::Ui("GambarShow", canvas, kit::kCentre, kPicture, kPictureSize);
    auto& picture = kit::Stretched("Picture", shown);
    kit::Picture(picture, "", kit::kWhite, true);
    picture.AddComponent<engine::Button>().onClick.AddListener(kit::Call(intro, &I::SpeakerPress));
    intro.GambarShow = shown;
    intro.namaBenda = kit::Label(kit::Ui("namaBenda", canvas, kit::kCentre, kName, kNameSize), "", 100);

    intro.BackBtn = kit::PictureButton("BackBtn", canvas, "ui/btn_prev.svg", kit::kLeft, {kArrowInset, kArrowY}, kArrowSize,
                                       kit::Call(intro, &I::BackPress));
    intro.NextBtn = kit::PictureButton("NextBtn", canvas, "ui/btn_next.svg", kit::kRight, {-kArrowInset, kArrowY}, kArrowSize,
                                       kit::Call(intro, &I::NextPress));
    kit::PictureButton("HomePress", canvas, "ui/btn_home.svg", kit::kTopLeft, kHome, kHomeSize,
                       kit::Call(intro, &I::HomePress));

    StripView strip = BuildStrip(canvas, intro);
    intro.ScrollView = strip.view;
    intro.currentLetterColour = kit::kYellow;
    intro.ButtonScroll = std::move(strip.buttons);
    controller.SetActive(true);
}
