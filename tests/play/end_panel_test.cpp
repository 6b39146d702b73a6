// The end panel of the three quiz games at the phone, reference and tablet shapes: the stars stay
// clear of the title and of the score even at the top of their pop, and the labels read cleanly.
#include <gtest/gtest.h>

#include <array>

#include "games/balloon/tebak_suara_game_controller.h"
#include "games/shadow/jigsaw_game_controller.h"
#include "matching/menjodohkan_game_controller.h"
#include "menu_play_fixture.h"

using namespace engine;

namespace {

struct Box2 {
    float left, bottom, right, top;
    bool Overlaps(const Box2& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The object's rectangle in screen pixels, grown about its centre by `scale`.
Box2 ScreenBox(const GameObject& go, float scale = 1) {
    auto* rt = dynamic_cast<const RectTransform*>(&go.transform());
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    const Vector3 a = Camera::main()->WorldToScreenPoint(corners[0]);
    const Vector3 c = Camera::main()->WorldToScreenPoint(corners[2]);
    const float cx = (a.x + c.x) / 2, cy = (a.y + c.y) / 2, hw = (c.x - a.x) / 2 * scale, hh = (c.y - a.y) / 2 * scale;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

GameObject& Child(GameObject& parent, const std::string& name) {
    Transform* t = parent.transform().Find(name);
    EXPECT_NE(t, nullptr) << name;
    return t->gameObject();
}

// The panel is inactive until the game ends: found through the game's controller.
GameObject* EndBoxOf(const std::string& scene) {
    if (scene == "GameBalonHuruf") return FindObjectOfType<TebakSuaraGameController>()->EndBox.get();
    if (scene == "GameBayanganHuruf") return FindObjectOfType<JigsawGameController>()->EndBox.get();
    return FindObjectOfType<MenjodohkanGameController>()->EndBox.get();
}

TEST(EndPanel, StarsClearTheTitleAndTheScoreOnEveryShapeAndTheLabelsHaveNoStraySpace) {
    constexpr float kPop = 1.25f;
    for (const char* scene : {"GameBalonHuruf", "GameBayanganHuruf", "GameMenjodohkan"}) {
        for (auto [w, h] : {std::pair{2340, 1080}, std::pair{1920, 1080}, std::pair{2048, 1536}}) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(w) + "x" + std::to_string(h));
            MenuPlay f;
            f.engine.SetScreenSize(w, h);
            f.Open(scene);
            GameObject* end = EndBoxOf(scene);
            ASSERT_NE(end, nullptr);
            end->SetActive(true);
            f.platform.Frames(1);
            GameObject& panel = Child(*end, "Panel");
            const Box2 title = ScreenBox(Child(panel, "Judul"));
            const Box2 score = ScreenBox(Child(panel, "Skor"));
            for (const char* star : {"Bintang/Star1", "Bintang/Star2", "Bintang/Star3"}) {
                const Box2 popped = ScreenBox(Child(panel, star), kPop);
                EXPECT_FALSE(popped.Overlaps(title)) << star << " reaches into the title";
                EXPECT_FALSE(popped.Overlaps(score)) << star << " reaches into the score";
            }
            EXPECT_EQ(f.TextOf("Skor"), "Skor:");
            EXPECT_EQ(f.TextOf("Terbaik"), "Terbaik:");
        }
    }
}

}  // namespace
