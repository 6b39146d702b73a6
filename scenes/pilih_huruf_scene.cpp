// The tracing albums: every letter of the set as a button (a still copy of the letter with the
// strokes traced so far in the child's colours, its stars, or a lock), twelve a page on pages that
// slide sideways, page dots and step arrows below, and the stars collected at the top.
#include <string>

#include "core/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/drawn_as_one.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/letter_menus.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/letter_catalogue.h"
#include "tracing/group.h"
#include "tracing/letter_library.h"
#include "tracing/pointer.h"
#include "tracing/scroll_slider.h"
#include "tracing/shapes_table.h"
#include "tracing/table_shape.h"
#include "tracing/tracing_set.h"
#include "tracing/ui_events.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using kit::kCentre;

// Canvas units of the 1920 x 1080 reference.
constexpr Vector2 kPagesAt{0, 10}, kPagesSize{1460, 700};  // six cards and their gaps, 20 clear of the arrows
constexpr int kColumns = 6;  // twelve letters a page in two rows: big enough to read on a phone
constexpr Vector2 kButtonSize{220, 315}, kButtonGap{28, 40};
constexpr Vector2 kContentAt{0, 34}, kContentSize{200, 214};
constexpr float kStarsY = -112, kStarSize = 62, kStarStep = 64;
constexpr float kLockSize = 96;
// A three-star card: the pencil badge on its top right corner (a finger's size, standing a little
// over the card's top so the card's middle stays the card's; the pencil drawn smaller in its
// corner) and the stars of the letter written from memory just above the first row.
constexpr float kBadgeSide = 165, kBadgeOver = 12, kPencilSize = 74;
constexpr float kMemoryStarsY = -66, kMemoryStarSize = 44, kMemoryStarStep = 46;
// Every control a child presses is at least 165 units across (10 mm on a phone), 20 apart.
constexpr float kDotsY = -448, kDotsWidth = 1200, kDotsHeight = 170;
constexpr float kArrowX = 108, kArrowSize = 170;
constexpr Vector2 kBackAt{110, -100}, kBackSize{170, 170};
constexpr Vector2 kTotalAt{-230, -95}, kTotalStar{100, 100};

struct SetInfo {
    const char* letters;  // the content file
    const char* album;    // this screen
    const char* tracing;  // the screen a letter opens
    bool capitals;        // which menu greets here
};

// One letter button: the copy of the letter in "Content", then its stars, and for a letter still
// locked a pale cover and a lock where the stars would be, so the letter stays readable. The
// copy's holder clips its guide lines to itself (not the card, whose pencil badge stands over it).
engine::Template LetterButton() {
    return {"TableShape", [](GameObject& go) {
                go.AddComponent<RectTransform>();
                kit::Picture(go, "ui/card_frame.svg", kit::kWhite, true).preserveAspect = false;
                go.AddComponent<engine::Button>();
                go.AddComponent<TableShape>();
                // A card of many small parts (the letter's strokes, dots and guides) is one draw.
                go.AddComponent<engine::DrawnAsOne>();
                kit::Ui("Content", go, kCentre, kContentAt, kContentSize).AddComponent<engine::RectMask2D>();
                auto& stars = kit::Ui("Stars", go, kCentre, {0, kStarsY}, {3 * kStarStep, kStarSize});
                const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
                for (int k = 0; k < 3; ++k)
                    kit::Picture(kit::Ui(names[k], stars, kCentre, {(k - 1) * kStarStep, 0}, {kStarSize, kStarSize}),
                                 "ui/star_off.svg");
                // Half the picture's wash: a locked letter reads as "not yet", and still reads.
                kit::Picture(kit::Stretched("Cover", go), "ui/cover.svg", {1, 1, 1, 0.5f}).preserveAspect = false;
                kit::Picture(kit::Ui("Lock", go, kCentre, {0, kStarsY}, {kLockSize, kLockSize}), "ui/lock.svg");
                auto& memory = kit::Ui("MemoryStars", go, kCentre, {0, kMemoryStarsY},
                                       {3 * kMemoryStarStep, kMemoryStarSize});
                for (int k = 0; k < 3; ++k)
                    kit::Picture(kit::Ui(names[k], memory, kCentre, {(k - 1) * kMemoryStarStep, 0},
                                         {kMemoryStarSize, kMemoryStarSize}),
                                 "ui/star_off.svg");
                memory.SetActive(false);
            }};
}

// The pencil badge of a three-star card: pressed, the letter is written from memory.
engine::Template MemoryBadge() {
    return {"MemoryPress", [](GameObject& go) {
                auto& rect = go.AddComponent<RectTransform>();
                rect.anchorMin = rect.anchorMax = {1, 1};
                rect.pivot = {1, 1};
                rect.sizeDelta = {kBadgeSide, kBadgeSide};
                rect.anchoredPosition = {0, kBadgeOver};
                // The whole badge takes the press; only the pencil in its corner shows.
                kit::Picture(go, "ui/tile.svg", {1, 1, 1, 0}, true);
                go.AddComponent<engine::Button>();
                // A pencil on a round badge, so it reads as a button of its own over the letter.
                auto& disc = kit::Ui("Badge", go, kit::kTopRight,
                                     {-kPencilSize * 0.5f - 4, -kPencilSize * 0.5f - kBadgeOver - 4},
                                     {kPencilSize, kPencilSize});
                kit::Picture(disc, "ui/level_dot_on.svg");
                kit::Picture(kit::Ui("Pencil", disc, kCentre, {0, 0}, {kPencilSize * 0.8f, kPencilSize * 0.8f}),
                             "ui/pencil_orange.svg");
            }};
}

engine::Template Page() {
    return {"Group", [](GameObject& go) {
                go.tag = "Group";
                go.AddComponent<RectTransform>();
                auto& grid = go.AddComponent<engine::GridLayoutGroup>();
                grid.cellSize = kButtonSize;
                grid.spacing = kButtonGap;
                grid.childAlignment = engine::TextAnchor::MiddleCenter;
                go.AddComponent<Group>();
            }};
}

engine::Template PageDot() {
    return {"Pointer", [](GameObject& go) {
                go.tag = "Pointer";
                go.AddComponent<RectTransform>();
                kit::Picture(go, "ui/level_dot_off.svg", kit::kPageDotFaded, true);
                go.AddComponent<engine::Button>();
                go.AddComponent<Pointer>();
            }};
}

struct Pages {
    ScrollSlider* slider;
    GameObject* groups;
};

// The sliding row of pages, clipped to its window; a drag anywhere on it moves the pages.
Pages BuildPages(GameObject& canvas) {
    auto& view = kit::Ui("ScrollSlider", canvas, kCentre, kPagesAt, kPagesSize);
    kit::Picture(view, "", {1, 1, 1, 0}, true);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;

    auto& groups = GameObject::Create("Groups", &view.transform());
    auto& content = groups.AddComponent<RectTransform>();
    // Anchored on the window's left edge: the scroller's page positions are measured from there.
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {0, 0};
    auto& grid = groups.AddComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    groups.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = content;

    auto& slider = view.AddComponent<ScrollSlider>();
    slider.groupsGridLayout = grid;
    slider.scrollContent = content;
    slider.pointerEnabled = engine::LoadSprite("ui/level_dot_on.svg");
    slider.pointerDisabled = engine::LoadSprite("ui/level_dot_off.svg");
    const engine::Ref<ScrollSlider> ref(slider);
    scroll.onBeginDrag.AddListener([ref](engine::PointerEventData&) {
        if (ref) ref->OnDragBegin();
    });
    scroll.onEndDrag.AddListener([ref](engine::PointerEventData&) {
        if (ref) ref->OnDragEnd();
    });
    return {&slider, &groups};
}

// Page dots under the pages, the arrows either side, and the page counter under the right arrow.
GameObject& BuildPaging(GameObject& canvas, ScrollSlider& slider) {
    // Held from the bottom edge (where it was from the centre, on every shape up to 4:3), so it
    // stays clear of a phone's home bar.
    const float fromBottom = kit::ByShape(kDotsY + engine::Canvas::kReferenceHeight / 2, kDotsY + engine::Canvas::kReferenceWidth * 3 / 8);
    auto& dots = kit::Ui("Pointers", canvas, kit::kBottom, {0, fromBottom}, {kDotsWidth, kDotsHeight});
    auto& grid = dots.AddComponent<engine::GridLayoutGroup>();
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    slider.pointersGridLayout = grid;
    // Dots a child can hit: a cell as tall as the row and a little apart.
    slider.pointersWidthRatio = kDotsHeight / kDotsWidth;
    slider.pointersSpacingRatio = 0.03f;

    auto& previous = kit::PictureButton("PreviousGroup", canvas, "ui/btn_prev.svg", kit::kLeft, {kArrowX, kPagesAt.y},
                                        {kArrowSize, kArrowSize}, kit::Call(slider, &ScrollSlider::PreviousGroup));
    auto& next = kit::PictureButton("NextGroup", canvas, "ui/btn_next.svg", kit::kRight, {-kArrowX, kPagesAt.y},
                                    {kArrowSize, kArrowSize}, kit::Call(slider, &ScrollSlider::NextGroup));
    slider.previousButton = previous.gameObject();
    slider.nextButton = next.gameObject();

    auto& counter = kit::Ui("currentGroupText", canvas, kit::kBottomRight, {-kArrowX, 70}, {220, 90});
    slider.currentGroupText = kit::Label(counter, "", 56, kit::kInk);
    return dots;
}

// The stars collected over the whole set, at the top right.
engine::Text& BuildStarsTotal(GameObject& canvas) {
    auto& box = kit::Ui("StarsTotal", canvas, kit::kTopRight, kTotalAt, {380, 130});
    kit::Picture(box, "ui/panel.svg").preserveAspect = false;
    kit::Picture(kit::Ui("Star", box, kit::kLeft, {75, 0}, kTotalStar), "ui/star_on.svg");
    auto& text = kit::Ui("collectedStarsText", box, kit::kRight, {-125, 0}, {230, 110});
    return kit::Label(text, "", 64, kit::kInk);
}

// A panel over the pages while they are built.
GameObject& BuildLoading(GameObject& canvas) {
    const kit::Box box = kit::Panel("Loading", canvas, {420, 200}, false, kPagesAt);
    for (int k = 0; k < 3; ++k)
        kit::Picture(kit::Ui("Dot" + std::to_string(k), box.panel, kCentre, {(k - 1) * 110.0f, 0}, {80, 80}),
                     "ui/level_dot_on.svg");
    return box.root;
}

void BuildAlbum(const SetInfo& info) {
    auto& canvas = kit::Screen("ui/bg_album.svg", kit::kCream);
    const app::LetterSet& set = app::LetterSetFile(info.letters);

    // The menu wakes before the catalogue below: it drops an earlier visit's catalogue, not this one.
    auto& back = kit::PictureButton("BackPress", canvas, "ui/btn_back.svg", kit::kTopLeft, kBackAt, kBackSize, {});
    LetterMenu* menu = info.capitals ? static_cast<LetterMenu*>(&back.gameObject().AddComponent<PilihHurufMenu>())
                                     : &back.gameObject().AddComponent<PilihAngkaMenu>();
    back.onClick.AddListener(kit::Call<LetterMenu>(*menu, &LetterMenu::BackPress));

    GameObject::Create("TracingSet").AddComponent<TracingSet>().jenis = set.jenis;
    BuildLetterCatalogue(set);
    auto& events = GameObject::Create("UIEvents").AddComponent<UIEvents>();
    events.SelectionName = info.album;
    events.GameName = info.tracing;

    const Pages pages = BuildPages(canvas);
    GameObject& dots = BuildPaging(canvas, *pages.slider);
    engine::Text& total = BuildStarsTotal(canvas);
    GameObject& loading = BuildLoading(canvas);

    auto& table = GameObject::Create("ShapesTable").AddComponent<ShapesTable>();
    table.groupsParent = *pages.groups;
    table.pointersParent = dots;
    table.collectedStarsText = total;
    table.loading = loading;
    table.starOn = engine::LoadSprite("ui/star_on.svg");
    table.starOff = engine::LoadSprite("ui/star_off.svg");
    table.shapeTemplate = LetterButton();
    table.shapesGroupTemplate = Page();
    table.pointerTemplate = PageDot();
    table.memoryBadgeTemplate = MemoryBadge();
    table.columnsPerGroup = kColumns;
    pages.slider->callBackHolder = table.gameObject();
}

}  // namespace

void BuildPilihHurufBesarScene(engine::Scene&) {
    BuildAlbum({app::kCapitalLetters, scenes::kPilihHurufBesar, scenes::kMenulisHurufBesar, true});
}

void BuildPilihHurufKecilScene(engine::Scene&) {
    BuildAlbum({app::kSmallLetters, scenes::kPilihHurufKecil, scenes::kMenulisHurufKecil, false});
}
