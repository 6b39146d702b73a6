// The content of the GameBayanganHuruf scene: pictures, names and tags, the authored sizes the
// dragger's scales rely on, the praise box over the answers, and the layout on several screens.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator_controller.h"
#include "engine/ui/event_system.h"
#include "games/shadow/shadow_question.h"
#include "shadow_play_fixture.h"

namespace {

using Dragger = UIElementDraggerJigsaw;

// Checks the shadow scene as it stands once the game is open, mostly by reading the controller's
// references and partly by answering one question. Each test enters through the seeded fixture
// first, since the controller and dragger can be reached after that. Sizes are compared in canvas
// units: two opposite world corners go through the main camera to the screen and on to the canvas,
// and the difference in x is the width. The layout test stays in screen pixels, because its limits
// are the screen's own edges, and it uses the ray test to learn what a press would hit.
float CanvasWidthOf(const engine::GameObject& go) {
    auto* rt = dynamic_cast<const engine::RectTransform*>(&go.transform());
    std::array<engine::Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    auto a = engine::SceneQuery::ScreenToCanvas(engine::Camera::main()->WorldToScreenPoint(corners[0]));
    auto b = engine::SceneQuery::ScreenToCanvas(engine::Camera::main()->WorldToScreenPoint(corners[2]));
    return b.x - a.x;
}

TEST(ShadowScene, PicturesMatchTheNamesAndNoWindowRepeatsOne) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(1));
    const auto& pictures = f.game().soalGambar;
    const auto& names = f.game().kumpulanNama();
    ASSERT_EQ(pictures.size(), 32u);
    // A search from the end that is limited to position 0 can match nowhere but at the start, so
    // each picture's name must begin with the entry of the same index.
    for (std::size_t k = 0; k < names.size(); ++k)
        EXPECT_EQ(pictures[k]->name.rfind(names[k], 0), 0u) << k << " " << pictures[k]->name;
    EXPECT_EQ(pictures[31]->name.rfind("F", 0), 0u);
    for (auto& p : pictures) EXPECT_FALSE(p->placeholder) << p->name << " has no file";
    // Walks the whole range of question values directly, so no window depends on the seed to be
    // looked at.
    for (int v = shadow::kQuestionValueMin; v <= shadow::kQuestionValueMax; ++v) {
        const auto q = shadow::QuestionFor(v);
        std::set<std::string> shown;
        int starting = 0;
        // The set drops repeats, so a window showing one picture twice gives 3 instead of 4. The
        // comparison adds 1 for each name that begins with the asked letter. Exactly one may
        // match, because a second would leave two fitting answers to one question.
        for (int entry : q.window) {
            shown.insert(pictures[entry]->name);
            starting += pictures[entry]->name.rfind(q.letter, 0) == 0;
        }
        EXPECT_EQ(shown.size(), 4u) << "value " << v;
        EXPECT_EQ(starting, 1) << "value " << v << " has more than one picture of " << q.letter;
    }
}

TEST(ShadowScene, ObjectsCarryTheirNamesTagsAndAuthoredSizes) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(2));
    auto& g = f.game();
    auto named = [](const engine::Component* c) { return c ? c->gameObject().name : std::string("<none>"); };
    EXPECT_EQ(named(g.lvShow.get()), "lvShow");
    EXPECT_EQ(named(g.scoreShow.get()), "scoreShow");
    EXPECT_EQ(named(g.SoalText.get()), "SoalText");
    EXPECT_EQ(named(g.EndScore.get()), "EndScore");
    EXPECT_EQ(named(g.EndBest.get()), "EndBest");
    EXPECT_EQ(named(g.Bintang.get()), "Bintang");
    EXPECT_EQ(g.BlinkBox->name, "BlinkBox");
    // Compares addresses, not names: the animator must sit on the very object that BlinkBox refers
    // to.
    EXPECT_EQ(&g.BlinkAnim->gameObject(), g.BlinkBox.get());
    EXPECT_EQ(g.AnimBox->name, "AnimBox");
    EXPECT_EQ(g.EndBox->name, "EndBox");
    EXPECT_EQ(g.dropObject->name, "dropObject");
    EXPECT_EQ(g.dropObject->tag, "UIDropable");
    // This one stops the test, because the loop below indexes entries 0 to 3.
    ASSERT_EQ(g.dragObject.size(), 4u);
    ASSERT_EQ(g.buletanObject.size(), 10u);
    EXPECT_EQ(f.dragger().jigsawGameController.get(), &g);

    // The shadow's width is the measure for all four pictures: at rest a picture must stay under a
    // third of it, so the lower limit of 165 can be met when the shadow is wider than 495.
    const float shadowWidth = CanvasWidthOf(*g.dropObject);
    for (int i = 0; i < 4; ++i) {
        auto& picture = *g.dragObject[i];
        EXPECT_EQ(picture.name, "dragObject" + std::to_string(i));
        EXPECT_EQ(picture.tag, "UIDraggable");
        EXPECT_NE(picture.GetComponent<engine::Image>(), nullptr);
        // A thumbnail at rest, big enough for a finger; held, exactly the shadow.
        const float rest = CanvasWidthOf(picture);
        EXPECT_GE(rest, 165) << i;
        EXPECT_LT(rest, shadowWidth / 3) << i;
        // Puts the picture at the held scale just long enough to measure it. Without the rest
        // scale set again afterwards, it would stay at held size for the checks that follow.
        picture.transform().localScale = Dragger::kHeldScale;
        EXPECT_NEAR(CanvasWidthOf(picture), shadowWidth, 0.5f) << i;
        picture.transform().localScale = Dragger::kRestScale;
    }
    for (const char* button : {"BackPress", "HelpPress", "TombolSpeakerQuestion"})
        EXPECT_TRUE(f.Shown(button)) << button;
    for (const char* state : {"Bintang1", "Bintang2", "Bintang3"})
        EXPECT_GE(g.Bintang->controller->FindState(state), 0) << state;
    EXPECT_GE(g.BlinkAnim->controller->FindState("Blink"), 0);
}

// While the praise is up it is the front-most hit where it stands, over the answers.
TEST(ShadowScene, ThePraiseBoxTakesThePressesWhereItStands) {
    ShadowPlay f;
    ASSERT_TRUE(f.Enter(3));
    // A right answer brings the praise box up; the assertion after it makes sure there is
    // something to aim the ray at.
    f.Answer(true);
    ASSERT_TRUE(f.game().AnimBox->activeSelf());
    auto hits = engine::EventSystem::current().RaycastAll(ShadowPlay::ScreenPointOf(*f.game().AnimBox));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), f.game().AnimBox.get());
}

struct ScreenCase {
    int width, height;
};

class ShadowLayout : public ShadowPlay, public testing::TestWithParam<ScreenCase> {};

// Pictures, shadow and buttons wholly on screen, apart from each other, and each the front-most hit.
TEST_P(ShadowLayout, EverythingToPressIsOnScreenAndOnTop) {
    const ScreenCase c = GetParam();
    // The size is set before entering, so the scene is opened on the screen under test.
    engine.SetScreenSize(c.width, c.height);
    ASSERT_TRUE(Enter(4));
    std::vector<engine::GameObject*> pressable{game().dropObject.get()};
    for (auto& d : game().dragObject) pressable.push_back(d.get());
    for (const char* b : {"BackPress", "HelpPress", "TombolSpeakerQuestion"}) pressable.push_back(engine::GameObject::Find(b));
    // Lower left and upper right corners, in screen pixels, of the objects already measured.
    std::vector<std::array<engine::Vector2, 2>> boxes;
    for (auto* go : pressable) {
        ASSERT_NE(go, nullptr);
        auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
        std::array<engine::Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        engine::Vector3 lo = engine::Camera::main()->WorldToScreenPoint(corners[0]);
        engine::Vector3 hi = engine::Camera::main()->WorldToScreenPoint(corners[2]);
        // Half a pixel is allowed for rounding: at a width of 1280 a right edge of 1280.5 still
        // passes.
        EXPECT_GE(lo.x, -0.5f) << go->name;
        EXPECT_GE(lo.y, -0.5f) << go->name;
        EXPECT_LE(hi.x, c.width + 0.5f) << go->name;
        EXPECT_LE(hi.y, c.height + 0.5f) << go->name;
        // Compares with earlier boxes alone, so each pair is met once and no box meets itself.
        // Being apart along one axis is enough, and edges that just touch count as apart.
        for (auto& b : boxes)
            EXPECT_TRUE(hi.x <= b[0].x || lo.x >= b[1].x || hi.y <= b[0].y || lo.y >= b[1].y) << go->name << " overlaps";
        boxes.push_back({engine::Vector2{lo.x, lo.y}, engine::Vector2{hi.x, hi.y}});
        // Being on screen does not prove that a press arrives, so the ray test must also name this
        // object first.
        auto hits = engine::EventSystem::current().RaycastAll(ScreenPointOf(*go));
        ASSERT_FALSE(hits.empty()) << go->name;
        EXPECT_EQ(hits.front(), go) << go->name << " is covered by " << hits.front()->name;
    }
}

// Two shapes are 16:9 at different resolutions, one is a longer phone shape of about 2.17:1, and
// one is 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, ShadowLayout,
                         testing::Values(ScreenCase{1920, 1080}, ScreenCase{2340, 1080}, ScreenCase{2048, 1536},
                                         ScreenCase{1280, 720}));

}  // namespace
