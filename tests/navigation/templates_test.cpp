// Tests of the persistent templates: Root, the fader, the canvas-fade loader.
#include <gtest/gtest.h>

#include "core/root.h"
#include "engine/anim/animator.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "navigation/scene_fader.h"
#include "navigation/scene_loader2.h"
#include "scenes/fader_template.h"
#include "scenes/root_template.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Two scenes that each carry the persistent objects, as scenes that can be started alone do.
struct TemplateFixture : support::EngineFixture, ::testing::Test {

    TemplateFixture() {
        // Has to be set before Boot, which runs the scene that builds the persistent objects; the
        // blanks around the value show that it gets trimmed, since the test expects the bare word.
        engine.service<Settings>().Set("ads.banner_unit_id", " banner ");
        // Both scenes build the full set, so loading Menu creates a second copy of each object
        // that has to give way to the live one.
        auto scene = [](Scene&) {
            auto& cam = GameObject::Create("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Camera>();
            AddPersistentObjects();
        };
        engine.registry().Register("First", scene);
        engine.registry().Register("Menu", scene);
        // No frame is run after Boot, so a test body starts with the overlay still opaque.
        engine.Boot("First");
    }

    GameObject* panel() { return SceneFader::instance()->fadePanel.get(); }
    float panelAlpha() { return panel()->GetComponent<CanvasGroup>()->alpha; }
};

}  // namespace

TEST_F(TemplateFixture, RootCarriesEveryClipOfTheContentAndItsAdUnitsFromTheSettings) {
    Root* root = Root::instance();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->musicClip.size(), 2u);
    EXPECT_EQ(root->musicClip[0]->name, "menu");
    EXPECT_EQ(root->musicClip[1]->name, "game");
    ASSERT_EQ(root->namaHurufClip.size(), 26u);
    ASSERT_EQ(root->namaObjekClip.size(), 26u);
    // The letter lists run from A at 0 to Z at 25, so index 10 is K.
    EXPECT_EQ(root->namaHurufClip[10]->name, "huruf_K");
    EXPECT_EQ(root->namaObjekClip[25]->name, "objek_Z");
    // The list holds pointers, so the loop looks at Root's own clip members instead of copies.
    for (auto* clip : {&root->buttonClip, &root->terpasangClip, &root->bintangClip, &root->menuClip,
                       &root->pilihPermainanClip, &root->menjodohkanClip, &root->bayanganClip, &root->pilihHurufClip,
                       &root->balonClip, &root->salahClip, &root->komplitClip, &root->pujian1Clip, &root->pujian2Clip,
                       &root->pujian3Clip, &root->pujian4Clip, &root->pujianE1Clip, &root->pujianE2Clip,
                       &root->pujianE3Clip, &root->pujianE4Clip, &root->korekClip})
        EXPECT_TRUE(*clip);
    EXPECT_EQ(root->pujianE3Clip->name, "pujianE3");
    EXPECT_EQ(root->bannerAdUnitId, "banner");
    EXPECT_EQ(root->interstitialAdUnitId, "");
}

TEST_F(TemplateFixture, TheFadePanelCoversTheScreenAndFadesOnRealTimeEvenWithGameTimeStopped) {
    // With the scale at 0 game time stands still, so a fade that waited on it would never reach
    // the load; the scale is static and is set back at the end.
    Time::setTimeScale(0);
    ASSERT_NE(SceneFader::instance(), nullptr);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(panel()->activeSelf());
    ASSERT_TRUE(SceneFader::instance()->fadeAnim);

    SceneFader::instance()->LoadLevel("Menu");
    EXPECT_TRUE(panel()->activeSelf());
    platform.Frames(1);
    // Layout has to be brought up to date before the panel's rect is read.
    Canvas::ForceUpdateCanvases();
    Rect r = panel()->GetComponent<RectTransform>()->rect();
    Vector2 size = Canvas::CanvasSize();
    EXPECT_FLOAT_EQ(r.width, size.x);
    EXPECT_FLOAT_EQ(r.height, size.y);

    // With the frame above this is about 0.97 s, just short of the fader's 1 s; the next 0.1 s
    // passes it, and the load follows.
    platform.Seconds(0.95f);
    EXPECT_FLOAT_EQ(panelAlpha(), 1);  // opaque before the load
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    platform.Seconds(0.1f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
    // About 1.72 s after the call the alpha has to be down to 0, and 0.05 s later the panel has to
    // be off.
    platform.Seconds(0.65f);
    EXPECT_FLOAT_EQ(panelAlpha(), 0);  // clear before the panel goes
    platform.Seconds(0.05f);
    EXPECT_FALSE(panel()->activeSelf());
    Time::setTimeScale(1);
}

TEST_F(TemplateFixture, EachPersistentObjectStaysSingleAcrossScenesThatCarryCopies) {
    Root* root = Root::instance();
    SceneFader* fader = SceneFader::instance();
    SceneLoader2* loader = SceneLoader2::instance();
    fader->LoadLevel("Menu");
    // Covers the whole fade, about 1.77 s, so the copies from Menu have had time to go.
    platform.Seconds(2);
    EXPECT_EQ(Root::instance(), root);
    EXPECT_EQ(SceneFader::instance(), fader);
    EXPECT_EQ(SceneLoader2::instance(), loader);
    // Only Root and the fader are counted: the search skips inactive objects, and the loader's
    // overlay is off by now.
    EXPECT_EQ(FindObjectsOfType<Root>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<SceneFader>().size(), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(TemplateFixture, TheOverlayUncoversTheFirstSceneThenSwitchesOffAndLetsInputThrough) {
    SceneLoader2* loader = SceneLoader2::instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->canvasGroup);
    EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 1);
    // Longer than the ten steps of the fade out, which take about a third of a second.
    platform.Seconds(0.5f);
    EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 0);
    EXPECT_FALSE(loader->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(loader->gameObject().activeSelf());
}
