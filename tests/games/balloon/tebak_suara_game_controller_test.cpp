// The controller on small scenes of its own: shuffling, missing configuration, a missing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "core/root.h"
#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/balloon/balloon_letter.h"
#include "games/balloon/tebak_suara_game_controller.h"
#include "scenes/root_template.h"
#include "support/app_fixture.h"

namespace {

// Sets the name and nothing else, so the texture keeps its default. Each call makes a new sprite,
// which means that equal pointers stand for the same picture and not just for the same name.
engine::SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

// Tests call Boot, adjust Root::instance() if they need to, and then run a frame. The controller
// reads its question in that first frame, so a change to Root between the two calls takes effect.
struct ControllerFixture : support::AppFixture, testing::Test {
    // A scene with the application object and a controller that has nothing configured.
    void Boot(std::function<void(TebakSuaraGameController&)> configure = {}) {
        // configure is captured by value because the builder outlives this call: it runs again
        // when a test loads "Bare" a second time, and the new controller needs the same setup.
        engine.registry().Register("Bare", [configure](engine::Scene&) {
            engine::Instantiate(RootTemplate());
            auto& c = engine::GameObject::Create("Game").AddComponent<TebakSuaraGameController>();
            if (configure) configure(c);
        });
        engine.Boot("Bare");
    }
    // Looks the controller up on every call, since reloading the scene creates a new one and a
    // kept reference would go stale. There is no null check, so Boot must have run.
    TebakSuaraGameController& game() { return *engine::FindObjectOfType<TebakSuaraGameController>(); }
};

// Checks the shuffle in four ways: no picture lost or doubled, even spread over the orders, the
// same result from the same seed, and lists of zero and one.
TEST_F(ControllerFixture, ShuffleKeepsThePicturesGivesEveryOrderAboutAsOftenAndRepeatsWithTheSeed) {
    Boot();
    const std::vector<engine::SpritePtr> three = {Picture("a"), Picture("b"), Picture("c")};
    auto names = [](const std::vector<engine::SpritePtr>& list) {
        std::string out;
        for (auto& p : list) out += p->name;
        return out;
    };
    // A fixed seed makes the counts below the same on every run, so the margin cannot fail by
    // chance now and then.
    engine.random().Seed(77);
    std::map<std::string, int> seen;
    // Enough draws that a biased shuffle (one that picks from the whole list at every step is off
    // by about a tenth for some orders) falls well outside the margin.
    for (int i = 0; i < 60000; ++i) {
        auto list = three;
        game().Shuffle(list);
        std::string order = names(list);
        ++seen[order];
        // Sorting destroys the order, so it has to come after the count. Any shuffle of a, b and c
        // sorts back to "abc"; a lost or doubled picture would not.
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, "abc") << "a shuffle keeps every picture once";
    }
    EXPECT_EQ(seen.size(), 6u);
    // 60000 draws over 6 orders give 10000 each, with a standard deviation of about 91, so 400 is
    // more than four deviations. Picking from the whole list at every step has 27 equally likely
    // paths, and an order gets 4 or 5 of them: about 8889 or 11111, both far outside.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, 10000, 400) << order;

    auto first = three, again = three;
    engine.random().Seed(5);
    game().Shuffle(first);
    engine.random().Seed(5);
    game().Shuffle(again);
    // This compares sprite pointers, so both lists must hold the very same objects in the same
    // order.
    EXPECT_EQ(first, again);

    std::vector<engine::SpritePtr> empty, one = {Picture("a")};
    game().Shuffle(empty);
    game().Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(names(one), "a");
}

// Nothing is assigned on the controller, so each use of a field has to warn and carry on.
TEST_F(ControllerFixture, UnconfiguredSceneWarnsAndKeepsGoing) {
    Boot();
    // The order is drawn before the first frame, so the controller finds one when it starts.
    Root::instance()->RandomGenerator(2);
    platform.Frames(1);
    EXPECT_GT(log.CountLevel(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(log.Contains("TebakSuaraGameController: soalShow is not set"));
    EXPECT_FALSE(game().namaTebakan().empty());
    EXPECT_TRUE(game().kepinganGambar().empty());

    // A press on a button without a picture is a wrong answer; feedback and reload still run.
    auto& stray = engine::GameObject::Create("Stray").AddComponent<engine::Button>();
    game().TombolPress(stray);
    // A wrong answer moves on to the next question as well as counting a mistake: tingkat goes
    // from 1 to 2 and kesalahan from 0 to 1.
    EXPECT_EQ(Root::instance()->tingkat, 2);
    EXPECT_EQ(Root::instance()->kesalahan, 1);
    // These calls have no expectations of their own. They pass by not crashing, and the two
    // seconds give delayed steps time to run.
    game().ShowEndBox();
    game().BackPress();
    platform.Seconds(2);
}

TEST_F(ControllerFixture, MissingOrderIsReplacedByAPlainOneWithAWarning) {
    std::vector<engine::SpritePtr> pictures;
    // Letters repeat after 26, so entry 26 is Balon_A again and entry 35 is Balon_J. 36 entries
    // are enough for value 33, whose window of four covers entries 32 to 35.
    for (int i = 0; i < 36; ++i) pictures.push_back(Picture(std::string("Balon_") + char('A' + i % 26)));
    Boot([pictures](TebakSuaraGameController& c) { c.jawabanGambar = pictures; });
    ASSERT_FALSE(Root::instance()->noAcakGambar);
    platform.Frames(1);
    EXPECT_TRUE(log.Contains("TebakSuaraGameController: no question order covers question 1; using 1 to 30 in order"));
    ASSERT_TRUE(Root::instance()->noAcakGambar);
    EXPECT_EQ(Root::instance()->noAcakGambar->size(), 30u);
    // The controller uses tingkat as a zero-based index into the order. Question 1 therefore reads
    // the second entry of 1, 2, 3 and so on, which is 2, and value 2 asks B.
    EXPECT_EQ(game().namaTebakan(), "B");
    EXPECT_EQ(game().kepinganGambar().size(), 4u);

    // A short order past its end is replaced the same way.
    log.Clear();
    // Root keeps its values across the scene load, so the new controller meets this two-entry
    // order at question 5, beyond its end. The replacement order has 6 at index 5, which asks F.
    Root::instance()->noAcakGambar = std::vector<int>{7, 8};
    Root::instance()->tingkat = 5;
    engine::SceneManager::LoadScene("Bare");
    platform.Frames(2);
    EXPECT_TRUE(log.Contains("TebakSuaraGameController: no question order covers question 5; using 1 to 30 in order"));
    EXPECT_EQ(game().namaTebakan(), "F");
}

TEST_F(ControllerFixture, OrderWithAStrayValueAsksAInstead) {
    Boot();
    // Question 1 reads index 1, which is the stray 99. The 4 in front of it is not asked.
    Root::instance()->noAcakGambar = std::vector<int>{4, 99, 3};
    platform.Frames(1);
    EXPECT_TRUE(log.Contains("TebakSuaraGameController: question value 99 is out of range; asking 1"));
    EXPECT_EQ(game().namaTebakan(), "A");
    EXPECT_EQ(game().jawabanBenar(), "Balon_A");
}

// The label is rebuilt from the image as frames run, so each step below changes the image, runs
// one frame and reads the text.
TEST_F(ControllerFixture, LetterLabelFollowsThePictureAndFadesWithIt) {
    Boot();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& balloonObject = engine::GameObject::Create("klikObject0", &canvas.transform());
    balloonObject.AddComponent<engine::RectTransform>();
    auto& image = balloonObject.AddComponent<engine::Image>();
    auto& textObject = engine::GameObject::Create("Huruf", &balloonObject.transform());
    textObject.AddComponent<engine::RectTransform>();
    auto& text = textObject.AddComponent<engine::Text>();
    auto& letter = balloonObject.AddComponent<BalloonLetter>();
    letter.balloon = image;
    letter.label = text;

    letter.ink = {1, 1, 1, 1};
    letter.inkOnLight = {0, 0, 0, 1};
    letter.lightTextures = {"ui/balloon_yellow.svg"};
    // This sprite has no texture listed in lightTextures, so the label takes ink, with a red value
    // of 1.
    image.sprite = Picture("Balon_M");
    platform.Frames(1);
    EXPECT_EQ(text.text, "M");
    EXPECT_FLOAT_EQ(text.color.r, 1);
    auto yellow = std::make_shared<engine::Sprite>();
    yellow->name = "Balon_N";
    // The ink is chosen by texture and not by letter: this path is in lightTextures, so inkOnLight
    // applies and red drops to 0.
    yellow->texture = "ui/balloon_yellow.svg";
    image.sprite = yellow;
    platform.Frames(1);
    EXPECT_EQ(text.text, "N");
    EXPECT_FLOAT_EQ(text.color.r, 0);
    EXPECT_FLOAT_EQ(text.color.a, 1);
    // "balloon_red" is not a Balon_ name, so the label empties. The image's alpha of 0 carries
    // over to the label, which would otherwise stay visible on a faded balloon.
    image.sprite = Picture("balloon_red");
    image.color.a = 0;
    platform.Frames(1);
    EXPECT_EQ(text.text, "");
    EXPECT_FLOAT_EQ(text.color.a, 0);
    // With no sprite at all there is no name to read, and the label must come out empty instead of
    // failing.
    image.sprite = nullptr;
    platform.Frames(1);
    EXPECT_EQ(text.text, "");
}

}  // namespace
