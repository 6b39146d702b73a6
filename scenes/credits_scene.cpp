// The credits: three pages that swipe and snap, with step arrows and a strip of page dots.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "layout/scroll_snap_rect.h"
#include "menus/credits_controller.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// The screen's grid: the pages a little above the centre with the step arrows beside them, the
// page dots along the bottom, the back button in the top left.
constexpr float kPageWidth = 1240, kPageHeight = 700;
constexpr Vector2 kPageSize{kPageWidth, kPageHeight};
constexpr float kPagesY = 40;
constexpr float kArrowGap = 120;
constexpr Vector2 kArrowSize{180, 180};
constexpr Vector2 kTitle{0, -110}, kTitleSize{1100, 120};
constexpr Vector2 kPicture{0, 30}, kPictureSize{520, 230};
constexpr Vector2 kBody{0, 140}, kBodySize{1100, 170};
constexpr Vector2 kDots{0, 70}, kDotsSize{300, 80};
constexpr float kDotSpacing = 100;
constexpr Vector2 kDotSize{64, 64};
// The grey dot's fill (#dde1e6) tinted to the lit dot's yellow (#ffc62a).
constexpr engine::Color kPageDotLit{1.0f, 0.88f, 0.183f, 1};
constexpr engine::Color kDotBand{0.16f, 0.13f, 0.27f, 0.8f};
constexpr Vector2 kBack{120, -120}, kBackSize{170, 170};

struct Page {
    const char* title;
    const char* body;
    const char* picture;
};

// One entry makes one page, in this order. The dots below are made by a loop with a fixed count of
// three, so adding or removing an entry means changing that count too.
const Page kPages[] = {
    {"Belajar Abjad", "Huruf A sampai Z,\ngambar, suara dan permainan.", "ui/logo.svg"},
    {"Gambar dan Suara", "Semua gambar dibuat sendiri.\nSuara dibuat dengan espeak-ng dan sox.", "pictures/Kupu-kupu.svg"},
    {"Terima Kasih", "Huruf Andika dari SIL.\nSelamat belajar dan bermain!", "ui/star_on.svg"},
};

}  // namespace

void BuildCreditsScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_menu.svg", kit::kCream);
    auto& controller = GameObject::Create("CreditsController");
    auto& credits = controller.AddComponent<CreditsController>();

    auto& view = kit::Ui("ScrollSnapRect", canvas, kit::kCentre, {0, kPagesY}, kPageSize);
    view.SetActive(false);
    kit::Picture(view, "ui/panel.svg", kit::kWhite, true).preserveAspect = false;
    view.AddComponent<engine::RectMask2D>();
    auto& content = kit::Ui("Content", view, kit::kCentre, {}, kPageSize);
    int index = 0;
    for (const Page& p : kPages) {
        auto& page = kit::Ui("Page" + std::to_string(index++), content, kit::kCentre, {}, kPageSize);
        kit::Label(kit::Ui("Title", page, kit::kTop, kTitle, kTitleSize), p.title, 80, kit::kBlue);
        kit::Picture(kit::Ui("Picture", page, kit::kCentre, kPicture, kPictureSize), p.picture);
        kit::Label(kit::Ui("Body", page, kit::kBottom, kBody, kBodySize), p.body, 46);
    }
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;

    auto& snap = view.AddComponent<ScrollSnapRect>();
    snap.fastSwipeThresholdDistance = 100;
    snap.prevButton = kit::PictureButton("PreviousScreen", canvas, "ui/btn_prev.svg", kit::kCentre,
                                         {-kPageWidth / 2 - kArrowGap, kPagesY}, kArrowSize, {})
                          .gameObject();
    snap.nextButton = kit::PictureButton("NextScreen", canvas, "ui/btn_next.svg", kit::kCentre,
                                         {kPageWidth / 2 + kArrowGap, kPagesY}, kArrowSize, {})
                          .gameObject();
    snap.unselectedPage = engine::LoadSprite("ui/level_dot_off.svg");
    snap.selectedPage = engine::LoadSprite("ui/level_dot_on.svg");
    // The album's page dots: the grey dot for the other pages, lit yellow for the current one, on a
    // dark band of their own so they read on the hills, the sky or anything else behind them.
    snap.unselectedColor = kit::kWhite;
    snap.selectedColor = kPageDotLit;
    auto& icons = kit::Ui("pageSelectionIcons", canvas, kit::kBottom, kDots, kDotsSize);
    auto& band = kit::Picture(icons, "ui/tile.svg", kDotBand);
    band.preserveAspect = false;
    for (int i = 0; i < 3; ++i) {
        auto& icon = kit::Ui("Icon" + std::to_string(i), icons, kit::kCentre, {(i - 1) * kDotSpacing, 0}, kDotSize);
        kit::Picture(icon, "ui/level_dot_off.svg", kit::kWhite);
        snap.angkaSprites.push_back(engine::LoadSprite("ui/level_dot_off.svg"));
    }
    snap.pageSelectionIcons = icons;
    view.SetActive(true);

    kit::PictureButton("BackPress", canvas, "ui/btn_back.svg", kit::kTopLeft, kBack, kBackSize,
                       kit::Call(credits, &CreditsController::BackPress));
}
