// The album's page scroller: stepping, wrapping, swipes, pointers, far pages and sizes.
#include <gtest/gtest.h>

#include <functional>

#include "album_fixture.h"

using namespace album_test;

namespace {

struct Paging : AlbumFixture {
    // Runs until the glide has ended (at most two seconds).
    void Settle() {
        for (int i = 0; i < 120 && slider().isLerping; ++i) platform.Frames(1);
    }
    // The content x that shows page k in the middle of the slider: pages are 800 wide (the
    // slider's width) with a gap of 240 between them.
    static float PageX(int k) { return -1040.0f * static_cast<float>(k); }
    // A drag across the slider by `dx` pixels over `seconds`.
    void Swipe(float dx, float seconds) {
        Vector2 c = SliderCentre();
        platform.Drag({c.x - dx / 2, c.y}, {c.x + dx / 2, c.y}, seconds);
        platform.Frames(1);
    }
};

struct Slider : Paging, ::testing::Test {};

}  // namespace

TEST_F(Slider, OpensOnItsPageAtOnceAndGlidesBetweenPagesAtItsOwnSpeed) {
    Done(12);
    Open();
    EXPECT_NEAR(ContentX(), Paging::PageX(1), 5);
    EXPECT_FALSE(slider().isLerping);
    slider().NextGroup();
    platform.Frames(1);
    // The first frame of the glide covers 8/60 of the 1040 to the next page: 138.7.
    EXPECT_NEAR(ContentX(), -1178.7f, 1);
    Settle();
    EXPECT_NEAR(ContentX(), Paging::PageX(2), 5);
    EXPECT_EQ(catalogue().lastSelectedGroup, 2);
}

TEST(SliderWrap, OnTheLastPageNextIsOffYetAFastSwipeOrTheRightArrowWrapsToTheFirst) {
    struct Case {
        const char* name;
        std::function<void(Paging&)> act;
    };
    const Case cases[] = {
        {"fast swipe to the left", [](Paging& f) { f.Swipe(-400, 0.1f); }},
        {"right arrow", [](Paging& f) { f.platform.Key(KeyCode::RightArrow); }},
        {"next", [](Paging& f) { f.slider().NextGroup(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paging f;
        f.Open();
        f.slider().currentGroupIndex = 2;
        f.slider().GoToCurrentGroup();
        f.Settle();
        EXPECT_FALSE(Paging::Interactable("NextGroup"));
        EXPECT_TRUE(Paging::Interactable("PreviousGroup"));
        EXPECT_EQ(Paging::TextOf("currentGroupText"), "3/3");
        c.act(f);
        f.Settle();
        EXPECT_EQ(f.slider().currentGroupIndex, 0);
        EXPECT_EQ(Paging::TextOf("currentGroupText"), "1/3");
        EXPECT_NEAR(f.ContentX(), Paging::PageX(0), 5);
        EXPECT_FALSE(Paging::Interactable("PreviousGroup"));
        EXPECT_TRUE(Paging::Interactable("NextGroup"));
    }
}

TEST_F(Slider, WithoutLoopTheEndsHoldAndTheLeftArrowStepsBack) {
    Open({.loop = false});
    slider().PreviousGroup();
    EXPECT_EQ(slider().currentGroupIndex, 0);
    slider().currentGroupIndex = 2;
    slider().GoToCurrentGroup();
    Settle();
    slider().NextGroup();
    EXPECT_EQ(slider().currentGroupIndex, 2);
    Settle();
    EXPECT_NEAR(ContentX(), Paging::PageX(2), 5);
    platform.Key(KeyCode::LeftArrow);
    Settle();
    EXPECT_EQ(slider().currentGroupIndex, 1);
}

TEST(SliderDrag, ASlowDragSettlesOnTheNearerPage) {
    struct Case {
        float dx;
        int page;
    };
    // Slow: 3 seconds. Dragging left moves toward the next page; past half a page it wins.
    for (const Case c : {Case{-300, 0}, Case{-620, 1}}) {
        SCOPED_TRACE(c.dx);
        Paging f;
        f.Open();
        f.Swipe(c.dx, 3);
        EXPECT_LE(std::abs(f.slider().scrollRect->velocity().x), 350);
        f.Settle();
        EXPECT_EQ(f.slider().currentGroupIndex, c.page);
        EXPECT_NEAR(f.ContentX(), Paging::PageX(c.page), 5);
    }
}

TEST_F(Slider, OnePageHasBothStepButtonsOffAndCountsOneOfOne) {
    Open({.letters = 5});
    EXPECT_EQ(Paging::TextOf("currentGroupText"), "1/1");
    EXPECT_FALSE(Paging::Interactable("NextGroup"));
    EXPECT_FALSE(Paging::Interactable("PreviousGroup"));
}

TEST_F(Slider, APointerPressMarksItsPointerAndGlidesToItsPage) {
    Open();
    EXPECT_FLOAT_EQ(PointerImage(1).color.a, 1);
    EXPECT_EQ(PointerImage(1).sprite, Named("dot_on"));
    Object("Pointer-03").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(PointerImage(1).color.a, 0.3f);
    EXPECT_EQ(PointerImage(1).sprite, Named("dot_off"));
    EXPECT_FLOAT_EQ(PointerImage(3).color.a, 1);
    EXPECT_EQ(PointerImage(3).sprite, Named("dot_on"));
    EXPECT_FLOAT_EQ(slider().tempLerpSpeed, 8);
    Settle();
    EXPECT_EQ(slider().currentGroupIndex, 2);
    EXPECT_NEAR(ContentX(), Paging::PageX(2), 5);
}

TEST_F(Slider, OnlyTheCurrentPageAndItsNeighboursKeepTheirButtonsActive) {
    Open({.perPage = 4});  // seven pages
    ASSERT_EQ(slider().groups.size(), 7u);
    auto live = [&] {
        std::string out;
        for (auto& g : slider().groups) {
            bool all = true, none = true;
            for (auto& c : g->children()) (c->activeSelf() ? none : all) = false;
            out += all ? 'o' : none ? '.' : '?';
        }
        return out;
    };
    EXPECT_EQ(live(), "oo.....");
    slider().currentGroupIndex = 3;
    slider().GoToCurrentGroup();
    EXPECT_EQ(live(), "..ooo..");
    slider().PreviousGroup();
    slider().PreviousGroup();
    slider().PreviousGroup();
    EXPECT_EQ(live(), "oo.....");
    slider().PreviousGroup();  // wraps to the last page
    EXPECT_EQ(live(), ".....oo");
}

TEST_F(Slider, ANewAspectRatioResizesPagesGapsAndPointersInTheNextFrame) {
    Open();
    EXPECT_EQ(slider().groupsGridLayout->cellSize, (Vector2{800, 400}));
    EXPECT_NEAR(slider().groupsGridLayout->spacing.x, 240, 1e-3);
    // The pointer row is 600 x 40: dots 21.6 wide, 1.2 apart.
    EXPECT_NEAR(slider().pointersGridLayout->cellSize.x, 21.6f, 1e-3);
    EXPECT_NEAR(slider().pointersGridLayout->cellSize.y, 40, 1e-3);
    EXPECT_NEAR(slider().pointersGridLayout->spacing.x, 1.2f, 1e-3);
    // The slider and the pointer row take a share of the screen's height: a 4:3 screen heightens
    // the canvas to 1920 x 1440, so both grow taller.
    auto share = [](RectTransform& r, float low, float high) {
        r.anchorMin = {0.5f, low};
        r.anchorMax = {0.5f, high};
        r.sizeDelta = {r.sizeDelta.x, 0};
    };
    share(*slider().sliderRect, 0.3f, 0.7f);
    share(*slider().pointersGridLayout->GetComponent<RectTransform>(), 0.1f, 0.15f);
    platform.Frames(1);
    EXPECT_EQ(slider().groupsGridLayout->cellSize.y, 400) << "sizes are not recomputed every frame";
    engine.SetScreenSize(1440, 1080);
    platform.Frames(1);
    // 0.4 and 0.05 of the 1440 high canvas.
    EXPECT_NEAR(slider().groupsGridLayout->cellSize.y, 576, 0.5f);
    EXPECT_NEAR(slider().groupsGridLayout->cellSize.x, 800, 1e-3);
    EXPECT_NEAR(slider().pointersGridLayout->cellSize.y, 72, 0.5f);
}
