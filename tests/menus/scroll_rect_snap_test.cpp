// Tests of the snapping scroll list.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/scroll_rect_snap.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A horizontal scroll view whose content is five view widths long, with a snapping list of five pages.
struct SnapList : support::EngineFixture, ::testing::Test {
    // Position and page of each arrival: -1 stands for the first page, 1 for the last and 0 for
    // those between.
    std::vector<std::tuple<int, int>> ends;
    std::vector<std::tuple<int, int, std::string>> tagged;

    SnapList() {
        engine.registry().Register("Lists", [](Scene&) {
            auto& canvasObject = GameObject::Create("Canvas");
            canvasObject.AddComponent<RectTransform>();
            canvasObject.AddComponent<Canvas>();
            MakeList("ScrollView", canvasObject.transform(), "strip");
            MakeList("OtherList", canvasObject.transform(), "other");
        });
        engine.Boot("Lists");
        // Both events are reached through the class and not through a list, so one subscription
        // hears the two lists of the scene.
        ScrollRectSnap::OnEndReached().AddListener([this](int p, int k) { ends.emplace_back(p, k); });
        ScrollRectSnap::OnEndReachedWithTag().AddListener(
            [this](int p, int k, std::string tag) { tagged.emplace_back(p, k, tag); });
        // The pages are worked out by the end of this frame; the first test reads them without
        // calling Init itself.
        platform.Frames(1);
    }

    // Content of 5000 in a view of 1000 leaves 4000 to scroll, so five pages lie 1000 apart, which
    // is 0.25 in normalized position.
    static void MakeList(const char* name, Transform& parent, const char* tag) {
        auto& view = GameObject::Create(name, &parent);
        auto& rect = view.AddComponent<RectTransform>();
        rect.sizeDelta = {1000, 200};
        auto& content = GameObject::Create("Content", &view.transform());
        auto& contentRect = content.AddComponent<RectTransform>();
        contentRect.sizeDelta = {5000, 200};
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.content = contentRect;
        scroll.vertical = false;
        // Off here so that the first test can see Init switch it on.
        scroll.inertia = false;
        scroll.movementType = ScrollRect::MovementType::Unrestricted;
        auto& snap = view.AddComponent<ScrollRectSnap>();
        snap.screens = 5;
        snap.snapSpeed = 10;
        snap.inertiaCutoffMagnitude = 500;
        snap.controllTag = tag;
    }

    ScrollRectSnap& snap(const char* name = "ScrollView") { return *GameObject::Find(name)->GetComponent<ScrollRectSnap>(); }
    ScrollRect& scroll(const char* name = "ScrollView") { return *GameObject::Find(name)->GetComponent<ScrollRect>(); }
    float position(const char* name = "ScrollView") { return scroll(name).horizontalNormalizedPosition(); }

    // A drag that starts at `from` and is let go at `to` with the given velocity.
    void DragTo(float from, float to, Vector2 velocity = {}) {
        scroll().set_horizontalNormalizedPosition(from);
        // Reported at the start position, so that the release can be compared with the page the
        // drag began on.
        snap().OnDrag();
        scroll().set_horizontalNormalizedPosition(to);
        snap().OnDrag();
        // Set just before DragEnd, which weighs the speed of the release against the cutoff of
        // 500.
        scroll().set_velocity(velocity);
        snap().DragEnd();
        // Clears the velocity again. Inertia is on after Init, and the leftover speed would
        // otherwise move the content along with the glide.
        scroll().StopMovement();
    }
    // Long enough for a glide at snapSpeed 10 to arrive from any page used here.
    void Settle() { platform.Seconds(3); }
};

}  // namespace

TEST_F(SnapList, PagesAreEvenlySpacedWithTheStepRoundedToTwoDecimals) {
    EXPECT_EQ(snap().pointsList(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_TRUE(scroll().inertia) << "Init switches inertia on";
    // Screens, step and last page. The step is 1 / (screens - 1) rounded to two decimals: nine
    // screens give 0.125, kept as 0.12, so the last page is 8 * 0.12 = 0.96. For 27 screens 0.0385
    // becomes 0.04 and the last page lies at 1.04, beyond the end of the content.
    const std::vector<std::tuple<int, float, float>> cases = {
        {2, 1.0f, 1.0f}, {3, 0.5f, 1.0f}, {9, 0.12f, 0.96f}, {27, 0.04f, 1.04f}};
    for (auto [screens, step, last] : cases) {
        SCOPED_TRACE(screens);
        snap().screens = screens;
        // The new number of screens needs another Init before the step and the points follow it.
        snap().Init();
        EXPECT_FLOAT_EQ(snap().stepSizeValue(), step);
        ASSERT_EQ(snap().pointsList().size(), static_cast<std::size_t>(screens));
        EXPECT_NEAR(snap().pointsList().back(), last, 1e-6f);
    }
}

TEST_F(SnapList, FindNearestKeepsTheLowerIndexOnTiesAndGivesZeroForNothing) {
    const std::vector<float> pts{0, 0.25f, 0.5f, 0.75f, 1};
    // 0.125 is equally far from 0 and 0.25, so the lower index stays; 0.13 is 0.12 from the second
    // point and 0.13 from the first. Values outside the range end on the nearer end point.
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.125f, pts), 0);
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.13f, pts), 1);
    EXPECT_EQ(ScrollRectSnap::FindNearest(-3, pts), 0);
    EXPECT_EQ(ScrollRectSnap::FindNearest(7, pts), 4);
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.5f, {}), 0);
}

TEST_F(SnapList, SlowDragsSettleOnTheNearestPageFastSwipesMoveOnePage) {
    struct Case {
        const char* what;
        float from, to;
        Vector2 velocity;
        float target;
    };
    // A slow release takes the nearest page: 0.40 is 0.10 from 0.5 but 0.15 from 0.25. A release
    // faster than 500 moves one page if the nearest page is still the starting one, and a negative
    // velocity moves to the higher page, so 0.55 with -800 goes from 0.5 to 0.75. In the case of
    // {0.5, 900} the speed comes from the vertical part, and the list stays on its page. In the
    // last case the drag itself already changed the page, so the swipe adds none.
    const Case cases[] = {
        {"slow drag past the middle", 0.25f, 0.40f, {0, 0}, 0.5f},
        {"slow drag short of the middle", 0.25f, 0.30f, {0, 0}, 0.25f},
        {"fast swipe left on the start page", 0.5f, 0.55f, {-800, 0}, 0.75f},
        {"fast swipe right on the start page", 0.5f, 0.45f, {800, 0}, 0.25f},
        {"fast but with horizontal velocity 0.5", 0.5f, 0.52f, {0.5f, 900}, 0.5f},
        {"slow swipe under the cutoff", 0.5f, 0.55f, {-400, 0}, 0.5f},
        {"fast swipe past the last page is clamped", 1.0f, 0.98f, {-800, 0}, 1.0f},
        {"fast swipe already on another page", 0.25f, 0.5f, {-800, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTo(c.from, c.to, c.velocity);
        EXPECT_TRUE(snap().glidingH());
        EXPECT_FLOAT_EQ(snap().targetHValue(), c.target);
        Settle();
        EXPECT_FALSE(snap().glidingH());
        EXPECT_NEAR(position(), c.target, 0.005f);
    }
}

TEST_F(SnapList, ADragStopsARunningGlideAtOnce) {
    snap().SnapToSelectedIndex(1);
    // Three frames get the glide moving without letting it arrive, so there is still something for
    // the drag to stop.
    platform.Frames(3);
    const float p = position();
    snap().OnDrag();
    EXPECT_FALSE(snap().glidingH());
    platform.Frames(3);
    EXPECT_FLOAT_EQ(position(), p);
}

TEST_F(SnapList, ArrowsStepOnePageAndStopAtTheEnds) {
    scroll().set_horizontalNormalizedPosition(0);
    snap().RightArrowPressed();
    EXPECT_FLOAT_EQ(snap().targetHValue(), 0.25f);
    // The next press has to start from a page at rest: from 0.25 it leads to 0.5, and the left
    // arrow then leads back to 0.25.
    Settle();
    snap().RightArrowPressed();
    Settle();
    EXPECT_NEAR(position(), 0.5f, 0.005f);
    snap().LeftArrowPressed();
    EXPECT_FLOAT_EQ(snap().targetHValue(), 0.25f);
    Settle();

    scroll().set_horizontalNormalizedPosition(1);
    snap().RightArrowPressed();
    EXPECT_FLOAT_EQ(snap().targetHValue(), 1.0f) << "right arrow on the last page targets it again";
    Settle();
    scroll().set_horizontalNormalizedPosition(0);
    snap().LeftArrowPressed();
    EXPECT_FLOAT_EQ(snap().targetHValue(), 0.0f) << "left arrow on page 0 targets page 0";
}

TEST_F(SnapList, ArrivingAnnouncesFirstMiddleOrLastPageToEveryListenerWithTheTag) {
    // Target, expected position and expected page. Neighbouring targets differ, so each round has
    // a real way to glide.
    const std::vector<std::tuple<float, int, int>> cases = {{0.0f, -1, 0}, {1.0f, 1, 4}, {0.5f, 0, 2}, {0.25f, 0, 1}};
    // Between two pages, so that the first round does not begin on its own target.
    scroll().set_horizontalNormalizedPosition(0.6f);
    for (auto [target, pos, page] : cases) {
        SCOPED_TRACE(target);
        ends.clear();
        tagged.clear();
        snap().SnapToSelectedIndex(target);
        Settle();
        // Exactly one event for each arrival, although the list then rests on the page for the
        // remainder of the three seconds.
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], std::make_tuple(pos, page));
        ASSERT_EQ(tagged.size(), 1u);
        EXPECT_EQ(tagged[0], std::make_tuple(pos, page, std::string("strip")));
    }
    // Another list is heard by the same listeners; only the tag tells them apart.
    ends.clear();
    tagged.clear();
    snap("OtherList").SnapToSelectedIndex(0.75f);
    Settle();
    // Comparing the whole vectors also shows that the resting "strip" list sent nothing meanwhile.
    EXPECT_EQ(ends, (std::vector<std::tuple<int, int>>{{0, 3}}));
    EXPECT_EQ(tagged, (std::vector<std::tuple<int, int, std::string>>{{0, 3, "other"}}));
}

TEST_F(SnapList, SnapToSelectedIndexLogsTwiceAndATwoDecimalTargetArrives) {
    log.Clear();
    snap().SnapToSelectedIndex(0.24f);
    EXPECT_EQ(log.Count("0.24"), 2);
    Settle();
    EXPECT_FALSE(snap().glidingH());
    EXPECT_NEAR(position(), 0.24f, 0.005f);
    // 0.24 is not a page of its own; the event names the nearest one, 0.25, which is page 1 and a
    // middle page.
    EXPECT_EQ(ends, (std::vector<std::tuple<int, int>>{{0, 1}}));
}

// Arrival depends on two decimals. The position comes within a thousandth of 0.0385, yet the list
// goes on gliding and announces nothing, while 0.24 in the test above ends normally.
TEST_F(SnapList, ATargetWithMoreDecimalsKeepsPullingWithoutAnEvent) {
    log.Clear();
    snap().SnapToSelectedIndex(0.0385f);
    EXPECT_EQ(log.Count("0.0385"), 2);
    platform.Seconds(5);
    EXPECT_TRUE(snap().glidingH());
    EXPECT_NEAR(position(), 0.0385f, 1e-3f);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(tagged.empty());
}

TEST_F(SnapList, FewerThanTwoScreensWarnsAndNeverIndexesOutside) {
    // One screen leaves no distance to divide, as 1 / (screens - 1) would divide by zero.
    snap().screens = 1;
    snap().Init();
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    // A fast swipe and both arrows each ask for a neighbouring page; with a single page they must
    // all end at position 0.
    DragTo(0.3f, 0.6f, {-900, 0});
    snap().RightArrowPressed();
    snap().LeftArrowPressed();
    Settle();
    EXPECT_NEAR(position(), 0.0f, 0.005f);
}
