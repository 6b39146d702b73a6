// The fixture of the balloon tests: the real balloon scene and the scenes it leads to.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/script/scene_query.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/balloon/tebak_suara_game_controller.h"
#include "navigation/scene_fader.h"
#include "scenes/fader_template.h"
#include "scenes/game_balon_huruf_scene.h"
#include "scenes/root_template.h"
#include "support/app_fixture.h"

// The real balloon scene on the headless platform, with the places the game leads to.
struct BalloonFixture : support::AppFixture {
    BalloonFixture() {
        engine.registry().Register(TebakSuaraGameController::kSceneName, BuildGameBalonHurufScene);
        auto menuSide = [](engine::Scene&) {
            engine::Instantiate(RootTemplate());
            engine::Instantiate(FaderTemplate());
        };
        engine.registry().Register("PilihPermainan", menuSide);
        engine.registry().Register("Menu", menuSide);
    }

    // Boots the game with this order and runs its first frame, so question 1 is up.
    void Start(std::vector<int> order, int noBahasa = 1) {
        engine.Boot(TebakSuaraGameController::kSceneName);
        root().noAcakGambar = std::move(order);
        root().noBahasa = noBahasa;
        platform.Frames(1);
    }
    // The same with an order drawn from a seeded generator.
    void StartSeeded(std::uint32_t seed, int noBahasa = 1) {
        engine.Boot(TebakSuaraGameController::kSceneName);
        engine.random().Seed(seed);
        root().RandomGenerator(2);
        root().noBahasa = noBahasa;
        platform.Frames(1);
    }

    TebakSuaraGameController& game() { return *engine::FindObjectOfType<TebakSuaraGameController>(); }
    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }
    int frame() { return engine::Time::frameCount(); }

    // The letter the current question should ask, worked out from the order.
    std::string ExpectedLetter() {
        int v = (*root().noAcakGambar)[root().tingkat];
        return std::string(1, static_cast<char>('A' + (v - 1) % 26));
    }
    static std::string PictureOf(const engine::Button& b) {
        auto* image = b.GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    // The index of the balloon that carries the asked letter, or of one that does not.
    int BalloonIndex(bool correct) {
        auto& balloons = game().klikObject;
        for (int i = 0; i < static_cast<int>(balloons.size()); ++i)
            if ((PictureOf(*balloons[i]) == "Balon_" + ExpectedLetter()) == correct) return i;
        return -1;
    }

    // The centre of an object's rectangle, in screen pixels.
    static engine::Vector2 ScreenPointOf(const engine::GameObject& go) { return engine::SceneQuery::ScreenCentre(go); }
    void TapObject(const engine::GameObject& go) { platform.Tap(ScreenPointOf(go)); }
    void Tap(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        TapObject(*go);
    }
    void TapBalloon(int index) { TapObject(game().klikObject.at(index)->gameObject()); }
    // Pops the right balloon, or a wrong one.
    void Answer(bool correct) {
        int i = BalloonIndex(correct);
        ASSERT_GE(i, 0);
        TapBalloon(i);
    }

    // Runs until the scene has been loaded anew (or, from another scene, at all) and its
    // controller has started.
    bool WaitForReload(float limitSeconds = 5) {
        engine::Ref<TebakSuaraGameController> old(engine::FindObjectOfType<TebakSuaraGameController>());
        int frames = static_cast<int>(limitSeconds / platform.step());
        for (int i = 0; i < frames; ++i) {
            platform.Frames(1);
            if (!old && engine::FindObjectOfType<TebakSuaraGameController>()) {
                platform.Frames(1);
                return true;
            }
        }
        return false;
    }
    // Also waits for the fader's panel to go, so the new question can be pressed.
    bool WaitForNextQuestion() {
        if (!WaitForReload()) return false;
        for (int i = 0; i < 120; ++i) {
            if (!Covered()) return true;
            platform.Frames(1);
        }
        return false;
    }
    // Answers the questions from here on by the pattern, waiting for each next question; after
    // the tenth answer the end panel is left on screen.
    void Play(const std::vector<bool>& answers) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            Answer(answers[i]);
            if (root().tingkat <= 10) {
                ASSERT_TRUE(WaitForNextQuestion()) << "answer " << i + 1;
            }
        }
    }
};
