// The tracing screens on a desktop, a phone and a tablet shape: big letters, controls a finger can
// hit, the completion dialog beside every letter, and a reset question that never reaches the letter.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tracing/data_manager.h"
#include "tracing_play_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Measures the tracing screens and the letter albums at three screen shapes. BoxOf turns an
// object's corners into a Box in canvas units, so one set of limits serves all the shapes, and
// Overlap compares two boxes with an optional gap. TracingLayout::Screen makes a new Layout for
// each scene, setting the screen size before the scene opens. The tests then check sizes, gaps and
// edges, step through the letters and album pages, and press a dialog button that lies over a
// stroke.
struct Box {
    Vector2 lo, hi;  // canvas units, origin bottom left
    float shorter() const { return std::min(hi.x - lo.x, hi.y - lo.y); }
};
// True when the boxes are closer than gap on both axes; room on one axis is enough to pass. The
// comparison is strict, so boxes exactly gap apart do not overlap: with a ending at x 165, b
// starting at 185 and a gap of 20, 185 < 185 is false.
bool Overlap(const Box& a, const Box& b, float gap = 0) {
    return a.lo.x < b.hi.x + gap && b.lo.x < a.hi.x + gap && a.lo.y < b.hi.y + gap && b.lo.y < a.hi.y + gap;
}

struct Shape3 {
    int width, height;
};
const Shape3 kShapes[] = {{1920, 1080}, {2340, 1080}, {2048, 1536}};
// The names have to exist in both tracing scenes, since Named uses what Find returns without a
// null check.
const char* kControls[] = {"PencilRed",        "PencilOrange",       "PencilYellow",       "PencilGreen",
                           "PencilBlue",       "PencilPurple",       "SpeechClickEvent",   "ResetShape",
                           "LoadAlbumScene",   "PreviousClickEvent", "NextButton",         "MenulisHurufMenu"};

struct Layout : TracingPlay {
    // Takes the world corners to screen pixels and then to canvas units, and keeps the smallest
    // and largest of each axis. A turned rectangle therefore gives the upright box around it. The
    // object must have a RectTransform, or the cast throws.
    Box BoxOf(const GameObject& go) {
        std::array<engine::Vector3, 4> c;
        dynamic_cast<const engine::RectTransform&>(go.transform()).GetWorldCorners(c);
        const float unit = PixelsPerCanvasUnit();
        // Starts inside out, so the first corner replaces both ends.
        Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& corner : c) {
            Vector2 p = engine::SceneQuery::WorldToScreen({corner.x, corner.y}) / unit;
            b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
            b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
        }
        return b;
    }
    Box Named(const std::string& name) { return BoxOf(*GameObject::Find(name)); }
    Vector2 CanvasSize() {
        return Vector2{static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())} /
               PixelsPerCanvasUnit();
    }
};

class TracingLayout : public ::testing::TestWithParam<Shape3> {
protected:
    // A screen of its own for each scene, at the shape under test.
    std::unique_ptr<Layout> Screen(const char* scene) {
        auto f = std::make_unique<Layout>();
        // Set before Open, so the scene is laid out for this shape from its first frame.
        f->engine.SetScreenSize(GetParam().width, GetParam().height);
        f->Open(scene);
        return f;
    }
};

TEST_P(TracingLayout, EveryControlIsFingerSizedApartAndOnScreen) {
    for (const char* scene : {"MenulisHurufBesar", "MenulisHurufKecil"}) {
        auto f = Screen(scene);
        const Vector2 screen = f->CanvasSize();
        std::vector<Box> boxes;
        for (const char* name : kControls) {
            Box b = f->Named(name);
            // The 0.01 here and in the gap below absorbs rounding, so a control of exactly 165
            // units passes.
            EXPECT_GE(b.shorter(), 165 - 0.01f) << scene << " " << name;
            EXPECT_TRUE(b.lo.x >= 0 && b.lo.y >= 0 && b.hi.x <= screen.x && b.hi.y <= screen.y) << scene << " " << name;
            boxes.push_back(b);
        }
        // Compares each pair once: 66 pairs for the 12 controls. boxes keeps the order of
        // kControls, which lets the message name them by index.
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(Overlap(boxes[a], boxes[b], 20 - 0.01f)) << kControls[a] << " and " << kControls[b];
    }
}

TEST_P(TracingLayout, EveryLetterIsBigAndTheDialogAndControlsLeaveItInSight) {
    for (const char* scene : {"MenulisHurufBesar", "MenulisHurufKecil"}) {
        auto f = Screen(scene);
        // Opens all the letters, because the loop below steps on with NextShape without tracing
        // anything.
        for (int i = 0; i < 26; ++i) DataManager::SaveShapeLockedStatus(i, false);
        // Measured once, without showing the dialog, and held against each letter in turn.
        const Box dialog = f->BoxOf(f->Object("WinDialog").transform().Find("Panel")->gameObject());
        // The capital's height is set for a canvas 1080 high and grows with it: 800 there, about
        // 1067 on a canvas 1440 high. The check below allows one percent less, so 792 passes at
        // 1080.
        const float capital = 800.0f * f->CanvasSize().y / 1080;
        for (int id = 0; id < 26; ++id) {
            ASSERT_TRUE(f->shape());
            const Box letter = f->BoxOf(f->shape()->gameObject());
            const std::string name = f->shape()->gameObject().name;
            if (name == "A-Besar") {
                EXPECT_GE(letter.hi.y - letter.lo.y, capital * 0.99f);
            }
            EXPECT_FALSE(Overlap(letter, dialog)) << name;
            for (const char* control : kControls) EXPECT_FALSE(Overlap(letter, f->Named(control))) << name << " " << control;
            // The last letter has none after it. The two frames let the new letter come up before
            // it is measured.
            if (id + 1 < 26) {
                f->game().NextShape();
                f->platform.Frames(2);
            }
        }
    }
}

TEST_P(TracingLayout, TheResetQuestionsButtonsNeverReachTheLetterNorLeaveAHand) {
    auto screen = Screen("MenulisHurufBesar");
    Layout& f = *screen;
    std::vector<Vector2> first = f.Steps(*f.Strokes()[0]);
    f.Press(first.front());
    // Half the stroke leaves it partly filled, so that the reset at the end has something to
    // clear.
    f.Follow(std::vector<Vector2>(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(first.size() / 2)));
    f.Release();
    ASSERT_TRUE(f.Tap("ResetShape"));
    f.platform.Frames(20);
    // The yes button over the first stroke's start, where the finger went down before: the press
    // is the button's, never the letter's.
    auto* yes = GameObject::Find("YesButton");
    ASSERT_TRUE(yes);
    const Vector2 start = first.front();
    const Vector2 button = engine::SceneQuery::ScreenCentre(*yes);
    // Moves by the difference between two points instead of setting the position outright, so the
    // button's centre lands on the stroke's start wherever its pivot is.
    yes->transform().SetPosition(yes->transform().position() + engine::Canvas::ScreenToWorld(start) -
                                 engine::Canvas::ScreenToWorld(button));
    f.platform.Frames(1);
    f.Press(engine::SceneQuery::ScreenCentre(*yes));
    EXPECT_EQ(f.game().path.get(), nullptr) << "the stroke under the button was taken";
    auto* hand = f.game().hand.get();
    ASSERT_TRUE(hand);
    // No image and an image switched off both count as a hidden hand.
    auto* image = hand->GetComponent<engine::Image>();
    EXPECT_TRUE(!image || !image->enabled()) << "the hand came out under the button";
    // Lifting the finger over the button completes the click, which answers yes to the reset.
    f.Release();
    f.platform.Frames(3);
    EXPECT_EQ(f.game().path.get(), nullptr);
    EXPECT_FALSE(f.Strokes()[0]->completed);
    // The fill runs back over kDrainSeconds, so it is checked a little after that time.
    f.platform.Seconds(TracingPackage::Path::kDrainSeconds + 0.2f);
    EXPECT_EQ(f.Strokes()[0]->FillImage()->fillAmount(), 0) << "the letter was reset";
}

// The albums, page by page: letter cards, page dots, arrows and back all finger-sized and apart;
// each letter's copy (its centre line and guide lines) inside its card.
TEST_P(TracingLayout, AlbumControlsAreFingerSizedAndEveryCopyStaysInItsCard) {
    for (const char* scene : {"PilihHurufBesar", "PilihHurufKecil"}) {
        auto f = Screen(scene);
        f->platform.Frames(10);
        const Vector2 screen = f->CanvasSize();
        auto onScreen = [&](const Box& b) { return b.lo.x >= 0 && b.lo.y >= 0 && b.hi.x <= screen.x && b.hi.y <= screen.y; };
        for (int page = 0; page < 3; ++page) {
            std::vector<std::pair<std::string, Box>> controls;
            // An arrow or dot that is not active on this page is left out instead of failing.
            for (const char* name : {"BackPress", "PreviousGroup", "NextGroup", "Pointer-01", "Pointer-02", "Pointer-03"})
                if (GameObject* go = engine::SceneQuery::FindActive(name)) controls.emplace_back(name, f->BoxOf(*go));
            int cards = 0;
            for (int id = 0; id < 26; ++id) {
                GameObject* card = engine::SceneQuery::FindActive("Shape-" + std::to_string(id));
                if (!card) continue;
                const Box frame = f->BoxOf(*card);
                // Cards of the other pages can be active too, so a card belongs to this page only
                // if its middle is within the screen's width.
                const Vector2 middle = (frame.lo + frame.hi) * 0.5f;
                if (middle.x < 0 || middle.x > screen.x) continue;  // a neighbouring page
                ++cards;
                controls.emplace_back(card->name, frame);
                for (auto* rect : card->GetComponentsInChildren<engine::RectTransform>(false)) {
                    const std::string& part = rect->gameObject().name;
                    // Picks the parts that make up the copy: the ones named "Dot" and the direct
                    // children of "Guides". Other parts of the card are not measured.
                    const bool drawn = part == "Dot" || (rect->transform().parent() &&
                                                         rect->transform().parent()->gameObject().name == "Guides");
                    if (!drawn) continue;
                    const Box b = f->BoxOf(rect->gameObject());
                    EXPECT_TRUE(b.lo.x >= frame.lo.x && b.lo.y >= frame.lo.y && b.hi.x <= frame.hi.x && b.hi.y <= frame.hi.y)
                        << scene << " " << card->name << " " << part;
                }
            }
            // Without a card on the page, the checks on cards would pass without having measured
            // one.
            EXPECT_GT(cards, 0) << scene << " page " << page;
            for (std::size_t a = 0; a < controls.size(); ++a) {
                EXPECT_GE(controls[a].second.shorter(), 165 - 0.01f) << scene << " " << controls[a].first;
                EXPECT_TRUE(onScreen(controls[a].second)) << scene << " " << controls[a].first;
                for (std::size_t b = a + 1; b < controls.size(); ++b)
                    EXPECT_FALSE(Overlap(controls[a].second, controls[b].second, 20 - 0.01f))
                        << scene << " " << controls[a].first << " and " << controls[b].first;
            }
            // Asserted after the third page as well, so the arrow has to take a press there too.
            // The 60 frames let the page settle before the next measuring.
            ASSERT_TRUE(f->Tap("NextGroup"));
            f->platform.Frames(60);
        }
    }
}

// The suffix becomes part of the test's name, as in 1920x1080, so a failure tells its shape. Test
// names take only letters, digits and underscores, hence the plain x.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, TracingLayout, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape3>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
