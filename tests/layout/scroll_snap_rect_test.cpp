// Tests of the paged scroll view: swipes, buttons and number icons.
#include <gtest/gtest.h>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "layout/scroll_snap_rect.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// What BuildPaged varies. The fixtures below set single fields with designated initializers, which
// must follow the order of declaration here, so moving a field can break their build.
struct Options {
    int pages = 3;
    int icons = 3;
    bool bothDirections = false;
    bool vertical = false;
    int startingPage = 0;
    // No icon has the index -1, so by default each icon gets an Image.
    int iconWithoutImage = -1;
    int numberPictures = -1;  // -1: one per page
};

// A view 800 x 400 with `pages` pages, step buttons and a strip of icons.
void BuildPaged(const Options& o) {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& view = GameObject::Create("Pages", &canvas.transform());
    // The view stays inactive while it is put together and is switched on in the last line, so the
    // snapping component wakes up with its pages, buttons, icons and pictures in place.
    view.SetActive(false);
    view.AddComponent<RectTransform>().sizeDelta = {800, 400};
    auto& content = GameObject::Create("Content", &view.transform());
    auto& contentRect = content.AddComponent<RectTransform>();
    // The pages get no size or position here; laying them out is the job of the component under
    // test.
    for (int i = 0; i < o.pages; ++i) GameObject::Create("Page" + std::to_string(i), &content.transform()).AddComponent<RectTransform>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = contentRect;
    // With the defaults only horizontal is true, with vertical alone only vertical is, and
    // bothDirections sets both, the contradictory setting that must end in a warning.
    scroll.horizontal = !o.vertical || o.bothDirections;
    scroll.vertical = o.vertical || o.bothDirections;
    // Inertia or a clamped movement type would let the scroll view shift the content by itself and
    // upset the exact positions the tests compare.
    scroll.inertia = false;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    auto& snap = view.AddComponent<ScrollSnapRect>();
    snap.startingPage = o.startingPage;
    auto& next = GameObject::Create("NextScreen", &canvas.transform());
    next.AddComponent<RectTransform>();
    next.AddComponent<Image>();
    next.AddComponent<Button>();
    snap.nextButton = next;
    auto& prev = GameObject::Create("PreviousScreen", &canvas.transform());
    prev.AddComponent<RectTransform>();
    prev.AddComponent<Image>();
    prev.AddComponent<Button>();
    snap.prevButton = prev;
    snap.unselectedPage = LoadSprite("ui/level_dot_off.svg");
    snap.selectedPage = LoadSprite("ui/level_dot_on.svg");
    auto& icons = GameObject::Create("pageSelectionIcons", &canvas.transform());
    icons.AddComponent<RectTransform>();
    for (int i = 0; i < o.icons; ++i) {
        auto& icon = GameObject::Create("Icon" + std::to_string(i), &icons.transform());
        icon.AddComponent<RectTransform>();
        if (i != o.iconWithoutImage) icon.AddComponent<Image>().sprite = LoadSprite("ui/star_off.svg");
    }
    snap.pageSelectionIcons = icons;
    const int pictures = o.numberPictures < 0 ? o.pages : o.numberPictures;
    // Even pages get Alpukat and odd ones Ceri, so neighbouring pages can be told apart by their
    // icon.
    for (int i = 0; i < pictures; ++i) snap.angkaSprites.push_back(LoadSprite("pictures/" + std::string(i % 2 ? "Ceri" : "Alpukat") + ".svg"));
    view.SetActive(true);
}

// Boots a scene built from the options and runs one frame, so each test starts with the pages laid
// out. The default argument lets TEST_F construct the plain variant.
struct Paged : support::EngineFixture, ::testing::Test {
    PointerEventData e;

    explicit Paged(Options o = {}) {
        // The options are captured by copy, so the builder does not depend on the constructor's
        // parameter if the scene is loaded later.
        engine.registry().Register("Paged", [o](Scene&) { BuildPaged(o); });
        engine.Boot("Paged");
        platform.Frames(1);
    }

    // These helpers look their object up at each call and dereference it unchecked, so they need
    // the scene with its "Content" and "Icon" names in place.
    ScrollSnapRect& snap() { return *FindObjectOfType<ScrollSnapRect>(); }
    RectTransform& container() { return *GameObject::Find("Content")->GetComponent<RectTransform>(); }
    Color IconColor(int i) { return GameObject::Find(("Icon" + std::to_string(i)).c_str())->GetComponent<Image>()->color; }
    SpritePtr IconSprite(int i) { return GameObject::Find(("Icon" + std::to_string(i)).c_str())->GetComponent<Image>()->sprite; }

    // Moves the container by `dx` in `seconds`, as a finger would, and lets go.
    void Swipe(float dx, float seconds) {
        // The event carries no position of its own: the movement comes from shifting the container
        // below, and the event only marks begin, drag and end.
        snap().OnBeginDrag(e);
        snap().OnDrag(e);
        // Sixty steps a second: 0.1 s gives 6 frames and 0.5 s gives 30, so a dx of -150 in 0.1 s
        // moves 25 per frame. At least one step is made, which also keeps the division below from
        // dividing by zero.
        const int steps = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 0; i < steps; ++i) {
            container().anchoredPosition.x += dx / steps;
            platform.Frames(1);
            snap().OnDrag(e);
        }
        snap().OnEndDrag(e);
    }
    // Long enough for a glide to finish; the swipe test checks that with gliding().
    void Settle() { platform.Seconds(2); }
};

struct PagedBoth : Paged {
    PagedBoth() : Paged(Options{.bothDirections = true}) {}
};
struct PagedFewIcons : Paged {
    PagedFewIcons() : Paged(Options{.pages = 3, .icons = 2}) {}
};
struct PagedBrokenIcons : Paged {
    // Icon 1 has no Image, and pictures exist for pages 0 and 1 only, so each kind of gap falls on
    // a different page.
    PagedBrokenIcons() : Paged(Options{.pages = 3, .icons = 3, .iconWithoutImage = 1, .numberPictures = 2}) {}
};
struct PagedVertical : Paged {
    // Page 9 does not exist among four pages, so the starting page has to be clamped to 3.
    PagedVertical() : Paged(Options{.pages = 4, .vertical = true, .startingPage = 9}) {}
};

}  // namespace

TEST_F(Paged, PagesSitSideBySideAndTheStartingPageIsShown) {
    EXPECT_EQ(snap().pageCount(), 3);
    EXPECT_TRUE(snap().horizontal());
    // These are positions of the container, the mirror image of the pages' own: with three pages
    // of 800 in a width of 2400, page 2 sits at +800 and the container must move to -800 to show
    // it.
    EXPECT_EQ(snap().pagePositions(), (std::vector<Vector2>{{800, 0}, {0, 0}, {-800, 0}}));
    EXPECT_EQ(container().sizeDelta, (Vector2{2400, 0}));
    EXPECT_EQ(container().anchoredPosition, (Vector2{800, 0}));
    EXPECT_EQ(GameObject::Find("Page2")->GetComponent<RectTransform>()->anchoredPosition, (Vector2{800, 0}));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    EXPECT_EQ(IconColor(0), Color::black());
    EXPECT_EQ(IconSprite(0), LoadSprite("pictures/Alpukat.svg"));
    EXPECT_EQ(IconSprite(1), LoadSprite("ui/star_off.svg")) << "icons change only when highlighted";
}

TEST_F(PagedVertical, AColumnCountsDownwardAndAStartingPageOutsideIsClamped) {
    EXPECT_FALSE(snap().horizontal());
    // Four pages of 400 make a height of 1600 centred on 0. The first page sits at the top, at 800
    // - 200 = 600, so the container shows it at -600, and the last one at +600.
    EXPECT_EQ(snap().pagePositions(), (std::vector<Vector2>{{0, -600}, {0, -200}, {0, 200}, {0, 600}}));
    EXPECT_EQ(snap().currentPage(), 3);
    EXPECT_EQ(container().anchoredPosition, (Vector2{0, 600}));
}

TEST_F(PagedBoth, BothDirectionsBehaveAsHorizontalWithOneWarning) {
    EXPECT_TRUE(snap().horizontal());
    EXPECT_EQ(log.Count("Confusing setting of horizontal/vertical direction. Default set to horizontal."), 1);
    platform.Frames(10);
    // One warning in all after ten more frames: it belongs to the set-up and is not repeated while
    // running.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

// A fast swipe past the distance goes one page on; otherwise the nearest page wins. At -300 page 1
// is 300 away and page 2 is 500, so page 1 stays; at -500 the distances swap and page 2 is taken.
// At -1500 the nearest is page 2 at -800.
TEST_F(Paged, SwipesAndDragsChooseThePage) {
    struct Case {
        const char* what;
        float dx, seconds;
        int expected;
    };
    // Each case starts from page 1; a negative dx moves the content left, toward later pages.
    const Case cases[] = {
        {"short fast swipe left", -150, 0.1f, 2},
        {"short fast swipe right", 150, 0.1f, 0},
        {"fast but not past the distance", -90, 0.1f, 1},
        {"slow drag a little", -300, 0.5f, 1},
        {"slow drag past half a page", -500, 0.5f, 2},
        {"fast swipe longer than a page falls back to the nearest", -1500, 0.1f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Page 1 has the container at 0, so dx is also where the container stands at the release.
        snap().SetPage(1);
        Swipe(c.dx, c.seconds);
        Settle();
        EXPECT_FALSE(snap().gliding());
        EXPECT_EQ(snap().currentPage(), c.expected);
        // Compared exactly: the glide has to end on the page position itself, not just close to
        // it.
        EXPECT_EQ(container().anchoredPosition, snap().pagePositions()[c.expected]);
    }
}

TEST_F(Paged, StepsAreClampedAtBothEndsAndTheButtonsStepToo) {
    snap().PreviousScreen();
    Settle();
    EXPECT_EQ(snap().currentPage(), 0);
    // Invoking the click event, not the method, shows that the component has hooked itself up to
    // the button.
    GameObject::Find("NextScreen")->GetComponent<Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(snap().currentPage(), 1);
    // Three steps from page 1 with no pause between them must still end on page 2, the last one.
    snap().NextScreen();
    snap().NextScreen();
    snap().NextScreen();
    Settle();
    EXPECT_EQ(snap().currentPage(), 2);
    EXPECT_EQ(container().anchoredPosition, (Vector2{-800, 0}));
    GameObject::Find("PreviousScreen")->GetComponent<Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(snap().currentPage(), 1);
}

TEST_F(Paged, TheHighlightFollowsTheGlideBlackForTheCurrentWhiteForThePrevious) {
    snap().NextScreen();
    Settle();
    EXPECT_EQ(IconColor(1), Color::black());
    EXPECT_EQ(IconColor(0), Color::white());
    // Losing the highlight resets only the colour; the number picture the icon was given stays.
    EXPECT_EQ(IconSprite(0), LoadSprite("pictures/Alpukat.svg"));
    EXPECT_EQ(IconSprite(1), LoadSprite("pictures/Ceri.svg"));
    const Rect r = GameObject::Find("Icon1")->GetComponent<RectTransform>()->rect();
    // The icon takes the size of its new picture, not the size its rectangle had before.
    EXPECT_EQ(r.width, LoadSprite("pictures/Ceri.svg")->width) << "native size";
}

// At 400 the container is 400 away from both 800 and 0, and at -400 it is as far from 0 as from
// -800; a tie goes to the lower index.
TEST_F(Paged, EqualDistancesResolveToTheLowerPage) {
    container().anchoredPosition = {400, 0};  // halfway between pages 0 and 1
    EXPECT_EQ(snap().GetNearestPage(), 0);
    container().anchoredPosition = {-400, 0};
    EXPECT_EQ(snap().GetNearestPage(), 1);
}

// Two icons for three pages switch the page selection off altogether. A step and a drag follow to
// show that neither path touches the colours or pictures later on.
TEST_F(PagedFewIcons, FewerIconsThanPagesLeavesTheStripAloneForGood) {
    EXPECT_EQ(log.Count("Different count of pages and selection icons - will not show page selection"), 1);
    EXPECT_FALSE(snap().showsPageSelection());
    snap().NextScreen();
    Settle();
    Swipe(-500, 0.5f);
    Settle();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(IconColor(i), Color::white());
        EXPECT_EQ(IconSprite(i), LoadSprite("ui/star_off.svg"));
    }
}

// Uses its own engine instead of the fixture, which would boot a complete view. The component sits
// on an object without a ScrollRect, and each call a button or finger could cause is tried on it.
TEST(PagedBadSetUp, NoScrollViewWarnsAndEveryCallIsHarmless) {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;
    Debug::SetEcho(false);
    engine.registry().Register("Bare", [](Scene&) { GameObject::Create("Pages").AddComponent<ScrollSnapRect>(); });
    engine.Boot("Bare");
    platform.Frames(2);
    auto& snap = *FindObjectOfType<ScrollSnapRect>();
    PointerEventData e;
    snap.NextScreen();
    snap.PreviousScreen();
    snap.SetPage(3);
    snap.OnBeginDrag(e);
    snap.OnDrag(e);
    snap.OnEndDrag(e);
    platform.Frames(2);
    EXPECT_EQ(snap.pageCount(), 0);
    // The single warning comes from the set-up; neither the calls nor the later frames may add
    // one.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    // The echo setting is static and outlives this test, so it is put back for the tests after it.
    // The checks above are EXPECTs, which do not return early and skip this line.
    Debug::SetEcho(true);
}

TEST_F(PagedBrokenIcons, AnIconWithoutAnImageOrANumberPictureIsReportedAndSkipped) {
    EXPECT_EQ(log.Count("Page selection icon at position 1 is missing Image component"), 1);
    // A missing Image costs only that icon its highlight, whereas a wrong number of icons turns
    // the selection off.
    EXPECT_TRUE(snap().showsPageSelection());
    // The first step lands on the icon without an Image and the second on the page without a
    // picture, so both gaps are crossed in one walk.
    snap().NextScreen();
    Settle();
    snap().NextScreen();
    Settle();
    EXPECT_EQ(snap().currentPage(), 2);
    EXPECT_EQ(IconColor(2), Color::black()) << "the icon is marked even without its number picture";
    EXPECT_EQ(IconSprite(2), LoadSprite("ui/star_off.svg"));
    EXPECT_EQ(IconColor(0), Color::white());
    EXPECT_TRUE(log.Contains("ScrollSnapRect: no number picture for page 2"));
}
