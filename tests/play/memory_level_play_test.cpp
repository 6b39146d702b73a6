// Writing a letter from memory: three stars on A open its pencil badge in the album; "Tulis
// sendiri" shows A with only its first start and a faint outline; its own stars are saved and
// shown as the card's second row.
#include <gtest/gtest.h>

#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tracing/data_manager.h"
#include "tracing_play_fixture.h"

namespace {

using engine::GameObject;

struct MemoryLevel : TracingPlay, ::testing::Test {
    bool WaitFor(const std::string& scene) { return AppFixture::WaitFor(scene, 5, 4); }
    static bool ActiveIn(const std::string& button, const std::string& part) {
        auto* go = GameObject::Find(button);
        auto* t = go ? go->transform().Find(part) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    static int Lit(const std::string& button, const std::string& row) {
        int lit = 0;
        const auto on = engine::LoadSprite("ui/star_on.svg");
        for (const char* n : {"/FirstStar", "/SecondStar", "/ThirdStar"})
            if (auto* t = Object(button).transform().Find(row + n))
                lit += t->gameObject().GetComponent<engine::Image>()->sprite == on;
        return lit;
    }
};

TEST_F(MemoryLevel, ThreeStarsOnAOpenTulisSendiriWhoseStarsAreSavedAndShownOnTheCard) {
    engine.prefs().SetInt("GDPR", 123);
    engine.Boot("PilihPermainan");
    platform.Frames(2);
    ASSERT_TRUE(Tap("Menulis1Press"));
    ASSERT_TRUE(WaitFor("PilihHurufBesar"));
    EXPECT_FALSE(GameObject::Find("MemoryPress-0")) << "no badge before three stars";
    EXPECT_FALSE(ActiveIn("Shape-0", "MemoryStars"));

    ASSERT_TRUE(Tap("Shape-0"));
    ASSERT_TRUE(WaitFor("MenulisHurufBesar"));
    EXPECT_FALSE(game().memoryLevel());
    ASSERT_EQ(TraceLetter(), 3);
    EXPECT_EQ(engine.prefs().GetInt("Shape-huruf0-Stars"), 3);
    platform.Seconds(2);
    ASSERT_TRUE(Tap("LoadAlbumScene"));
    ASSERT_TRUE(WaitFor("PilihHurufBesar"));

    // The badge, a finger's size, and an empty second star row.
    ASSERT_TRUE(engine::SceneQuery::FindActive("MemoryPress-0"));
    EXPECT_TRUE(ActiveIn("Shape-0", "MemoryStars"));
    EXPECT_EQ(Lit("Shape-0", "MemoryStars"), 0);
    EXPECT_FALSE(GameObject::Find("MemoryPress-1"));

    ASSERT_TRUE(Tap("MemoryPress-0"));
    ASSERT_TRUE(WaitFor("MenulisHurufBesar"));
    ASSERT_TRUE(shape());
    EXPECT_EQ(shape()->gameObject().name, "A-Besar");
    EXPECT_TRUE(game().memoryLevel());
    platform.Seconds(1.2f);
    EXPECT_TRUE(audio().StartCount("tulis_sendiri") == 1) << "the prompt is spoken";
    // No guide: no hint hand, no centre dots, no numbers or arrows, only the first start ring.
    EXPECT_FALSE(engine::SceneQuery::FindActive("TracingHand"));
    for (auto* t : shape()->gameObject().GetComponentsInChildren<engine::Transform>(true)) {
        const std::string& name = t->gameObject().name;
        if (name == "Dot" || name == "Arrow" || name == "Number") {
            EXPECT_FALSE(t->gameObject().activeInHierarchy()) << name;
        }
        if (name == "StartRing") {
            EXPECT_EQ(t->gameObject().activeInHierarchy(), t->parent()->parent() == &Strokes()[0]->transform());
        }
    }
    for (auto* image : shape()->transform().Find("Track")->gameObject().GetComponentsInChildren<engine::Image>())
        EXPECT_LE(image->color.a, 0.15f + 1e-4f);

    ASSERT_EQ(TraceLetter(), 3);
    EXPECT_EQ(engine.prefs().GetInt("Shape-huruf0-Memory-Stars"), 3);
    EXPECT_EQ(engine.prefs().GetInt("Shape-huruf0-Stars"), 3) << "the tracing stars stay";
    EXPECT_FALSE(engine.prefs().HasKey("Shape-huruf2-isLocked")) << "the unlock order stays";
    platform.Seconds(2);
    ASSERT_TRUE(Tap("LoadAlbumScene"));
    ASSERT_TRUE(WaitFor("PilihHurufBesar"));
    EXPECT_EQ(Lit("Shape-0", "MemoryStars"), 3);
    EXPECT_EQ(Lit("Shape-0", "Stars"), 3);

    // Tapping the card itself traces with the guide again.
    ASSERT_TRUE(Tap("Shape-0"));
    ASSERT_TRUE(WaitFor("MenulisHurufBesar"));
    EXPECT_FALSE(game().memoryLevel());
}

// A letter written from memory has a corridor half as wide again as when traced.
TEST_F(MemoryLevel, TheCorridorIsHalfAsWideAgain) {
    Open("MenulisHurufBesar");
    auto radii = [&] {
        std::vector<float> out;
        for (auto* t : shape()->transform().Find("Collider")->gameObject().GetComponentsInChildren<engine::Transform>())
            if (auto* c = t->gameObject().GetComponent<engine::CircleCollider2D>()) out.push_back(c->radius);
        return out;
    };
    const std::vector<float> traced = radii();
    engine.prefs().SetInt("Shape-huruf0-Stars", 3);
    ShapesManager::Shape::memoryLevel() = true;
    game().PreviousShape();  // nothing before A: stays
    ShapesManager::Shape::selectedShapeID() = 1;
    engine.prefs().SetInt("Shape-huruf1-isLocked", 0);
    game().PreviousShape();
    platform.Frames(2);
    ASSERT_TRUE(game().memoryLevel());
    const std::vector<float> memory = radii();
    ASSERT_EQ(memory.size(), traced.size());
    for (std::size_t k = 0; k < traced.size(); ++k) EXPECT_FLOAT_EQ(memory[k], traced[k] * 1.5f);
}

}  // namespace
