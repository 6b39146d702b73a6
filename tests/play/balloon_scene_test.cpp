// The content of the GameBalonHuruf scene: pictures, names, states and the layout on three screens.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/anim/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "games/balloon/balloon_fixture.h"
#include "games/balloon/balloon_question.h"

namespace {

// The pictures run A to Z and then A to J, so index 26 is A again. A question shows four
// neighbouring pictures, and 36 pictures hold exactly 33 such windows, one for each value tried
// here.
TEST(BalloonScene, EveryQuestionValueShowsItsLetter) {
    BalloonFixture f;
    f.StartSeeded(1);
    auto& pictures = f.game().jawabanGambar;
    ASSERT_EQ(pictures.size(), 36u);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(pictures[i]->name, std::string("Balon_") + static_cast<char>('A' + i % 26)) << i;
    for (int v = 1; v <= 33; ++v) {
        auto q = balloon::QuestionFor(v);
        int hits = 0;
        // Each comparison adds 0 or 1. The sum must be exactly 1: with none the question could not
        // be answered, and with two there would be two right balloons.
        for (int i = q.firstPicture; i < q.firstPicture + 4; ++i) hits += pictures[i]->name == q.jawabanBenar;
        EXPECT_EQ(hits, 1) << "value " << v;
    }
}

// Other tests find objects by these names: taps look buttons up by name, and the layout test picks
// out the balloons by the prefix klikObject. Renaming an object in the scene breaks them even if
// the game still runs.
TEST(BalloonScene, ObjectsCarryTheNamesOfTheirFields) {
    BalloonFixture f;
    f.StartSeeded(1);
    auto& g = f.game();
    auto named = [](const engine::Component* c) { return c ? c->gameObject().name : std::string("<none>"); };
    EXPECT_EQ(named(g.benarShow.get()), "benarShow");
    EXPECT_EQ(named(g.lvShow.get()), "lvShow");
    EXPECT_EQ(named(g.salahShow.get()), "salahShow");
    EXPECT_EQ(named(g.scoreShow.get()), "scoreShow");
    EXPECT_EQ(named(g.soalShow.get()), "soalShow");
    EXPECT_EQ(named(g.EndScore.get()), "EndScore");
    EXPECT_EQ(named(g.EndBest.get()), "EndBest");
    EXPECT_EQ(named(g.Bintang.get()), "Bintang");
    EXPECT_EQ(named(g.BlinkAnim.get()), "BlinkAnim");
    EXPECT_EQ(g.AnimBox->name, "AnimBox");
    EXPECT_EQ(g.EndBox->name, "EndBox");
    EXPECT_EQ(g.Penutup->name, "Penutup");
    EXPECT_EQ(g.Balon->name, "Balon");
    // The sizes are asserted first because the loops below index these lists without checking.
    ASSERT_EQ(g.klikObject.size(), 4u);
    ASSERT_EQ(g.box.size(), 4u);
    ASSERT_EQ(g.buletanObject.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(named(g.klikObject[i].get()), "klikObject" + std::to_string(i));
        EXPECT_EQ(g.box[i]->name, "box" + std::to_string(i));
        EXPECT_NE(g.box[i]->GetComponent<engine::Image>(), nullptr);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g.buletanObject[i]->name, "buletanObject" + std::to_string(i));
    for (const char* button : {"BackPress", "HelpPress", "TombolSpeakerQuestion"})
        EXPECT_NE(engine::GameObject::Find(button), nullptr) << button;
    // The play tests compare these same names with the animator's current state. FindState gives a
    // negative index for a state it does not have.
    for (const char* state : {"Bintang1", "Bintang2", "Bintang3"})
        EXPECT_GE(g.Bintang->controller->FindState(state), 0) << state;
    EXPECT_GE(g.BlinkAnim->controller->FindState("Blink"), 0);
}

TEST(BalloonScene, BalloonsFloatAndArePressedWhereTheyAreDrawn) {
    BalloonFixture f;
    f.StartSeeded(3);
    auto& balloon = f.game().klikObject[1]->gameObject();
    float before = balloon.transform().position().y;
    // The height is sampled twice. If the float's period is changed, this wait must not bring the
    // balloon back to its starting height, or the difference would vanish.
    f.platform.Seconds(0.8f);
    float after = balloon.transform().position().y;
    EXPECT_GT(std::fabs(after - before), 0.02f);
    // The point is worked out from the balloon's position now, after it has moved, so a hit shows
    // that the pressable area travels with the picture.
    auto hits = engine::EventSystem::current().RaycastAll(BalloonFixture::ScreenPointOf(balloon));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &balloon);
    f.TapObject(balloon);
    // A wrong answer raises the level from 1 to 2 just as a right one does, so it does not matter
    // which letter this balloon carries.
    EXPECT_EQ(f.root().tingkat, 2);
}

struct ScreenCase {
    int width, height;
};

class BalloonLayout : public BalloonFixture, public testing::TestWithParam<ScreenCase> {};

// Every button big enough for a child's finger, wholly on screen, and the front-most hit at its centre.
TEST_P(BalloonLayout, ButtonsAreBigOnScreenAndOnTop) {
    const ScreenCase c = GetParam();
    // Set before the scene is started, so the layout is built for this screen from the beginning.
    engine.SetScreenSize(c.width, c.height);
    StartSeeded(2);
    game().EndBox->SetActive(true);  // its buttons too; the balloons stay under it
    platform.Frames(1);
    int checked = 0;
    // The fixture also has a member called engine, but before :: only namespaces and types are
    // looked up, so this still names the namespace.
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) {
        auto& go = button->gameObject();
        auto* rt = dynamic_cast<engine::RectTransform*>(&go.transform());
        ASSERT_NE(rt, nullptr) << go.name;
        // The size is measured in the rectangle's own units, whereas the corners below are
        // converted to screen pixels.
        EXPECT_GE(rt->rect().width, 120) << go.name;
        EXPECT_GE(rt->rect().height, 120) << go.name;
        std::array<engine::Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        for (auto& corner : corners) {
            engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(corner);
            // Half a pixel of slack absorbs rounding in the projection for buttons that touch an
            // edge.
            EXPECT_GE(s.x, -0.5f) << go.name;
            EXPECT_LE(s.x, c.width + 0.5f) << go.name;
            EXPECT_GE(s.y, -0.5f) << go.name;
            EXPECT_LE(s.y, c.height + 0.5f) << go.name;
        }
        // rfind with position 0 tests for a prefix. The balloons and the three top buttons lie
        // beneath the open panel, so their front-most check waits until the panel is hidden.
        bool underPanel = go.name.rfind("klikObject", 0) == 0 || go.name == "BackPress" || go.name == "HelpPress" ||
                          go.name == "TombolSpeakerQuestion";
        if (!underPanel) {
            auto hits = engine::EventSystem::current().RaycastAll(BalloonFixture::ScreenPointOf(go));
            ASSERT_FALSE(hits.empty()) << go.name;
            EXPECT_EQ(hits.front(), &go) << go.name << " is covered by " << hits.front()->name;
        }
        ++checked;
    }
    // Four balloons, three top buttons and two on the panel. The count also keeps the loop from
    // passing because it found no buttons.
    EXPECT_EQ(checked, 9);

    game().EndBox->SetActive(false);
    platform.Frames(1);
    // Without the panel, the balloons and the top buttons are the front-most hits.
    int free = 0;
    // With the panel inactive its two buttons are no longer found, which leaves seven, and now
    // every one of them must be the front-most hit.
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) {
        auto hits = engine::EventSystem::current().RaycastAll(BalloonFixture::ScreenPointOf(button->gameObject()));
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front(), &button->gameObject()) << button->gameObject().name;
        ++free;
    }
    EXPECT_EQ(free, 7);
}

// Covers 16:9 at two sizes, a wider phone shape and a 4:3 tablet, so both the width and the height
// get to be the tight side.
INSTANTIATE_TEST_SUITE_P(Screens, BalloonLayout,
                         testing::Values(ScreenCase{1920, 1080}, ScreenCase{2340, 1080}, ScreenCase{2048, 1536},
                                         ScreenCase{1280, 720}));

}  // namespace
