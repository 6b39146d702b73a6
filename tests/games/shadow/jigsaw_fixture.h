// A small shadow-game screen for the controller and the dragger: the shadow on the left, four
// pictures in a row on the right, the boxes, and 32 pictures named by their entry's letter ("B1").
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/root.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/script/scene_query.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "games/shadow/jigsaw_game_controller.h"
#include "games/shadow/shadow_question.h"
#include "games/shadow/ui_element_dragger_jigsaw.h"
#include "scenes/kit.h"

// Tests start the screen with Start or StartAsking, then act through game(), or through real drags
// and the dragger. Creating the fixture only registers the scenes, so a test can also boot by
// itself and step in before the first frame.
struct JigsawFixture : testing::Test {
    using Dragger = UIElementDraggerJigsaw;

    engine::Engine engine;
    engine::HeadlessPlatform platform{engine};
    engine::LogRecorder log;

    JigsawFixture() {
        engine::Debug::SetEcho(false);
        engine.registry().Register(JigsawGameController::kSceneName, [](engine::Scene&) { Build(); });
        engine.registry().Register("PilihPermainan", [](engine::Scene&) { kit::Screen("", kit::kSky); });
    }
    ~JigsawFixture() override { engine::Debug::SetEcho(true); }

    // Pictures are told apart by name in these tests, so no texture is needed.
    static engine::SpritePtr Named(const std::string& name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        return s;
    }
    static std::shared_ptr<engine::AnimatorController> States(std::initializer_list<const char*> names) {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* n : names) c->AddState(n);
        return c;
    }

    // Static, and it keeps nothing in the fixture: the scene is built afresh on every load, and
    // the accessors below find the current objects.
    static void Build() {
        auto& canvas = kit::Screen("", kit::kSky);
        auto& game = engine::GameObject::Create("Game").AddComponent<JigsawGameController>();
        // Letter and index together make a unique name. Entries 0 and 26 share the letter A but
        // are called "A0" and "A26", so a test can tell which of the two is shown.
        for (int k = 0; k < shadow::kPictures; ++k) game.soalGambar.push_back(Named(shadow::LetterOf(k) + std::to_string(k)));
        game.lvShow = kit::Label(kit::Ui("lvShow", canvas, kit::kTop, {-300, -60}, {300, 80}), "", 40);
        game.scoreShow = kit::Label(kit::Ui("scoreShow", canvas, kit::kTop, {300, -60}, {300, 80}), "", 40);
        game.SoalText = kit::Label(kit::Ui("SoalText", canvas, kit::kTop, {0, -160}, {1200, 80}), "", 40);
        for (int i = 0; i < 10; ++i) {
            auto& dot = kit::Ui("dot" + std::to_string(i), canvas, kit::kBottom, {i * 60.0f, 50}, {40, 40});
            dot.SetActive(false);
            game.buletanObject.emplace_back(dot);
        }
        auto& shadowObject = kit::Ui("dropObject", canvas, kit::kCentre, {-500, 0}, {640, 640});
        kit::Picture(shadowObject, "", kit::kShadow, true);
        // The tags come from the dragger's own constants, so the scene and the dragger cannot
        // disagree about what may be dragged and where it may be dropped.
        shadowObject.tag = Dragger::kDropTag;
        game.dropObject = shadowObject;
        for (int i = 0; i < 4; ++i) {
            // The four answers stand at x = 200, 400, 600 and 800, to the right of the shadow at
            // -500.
            auto& answer = kit::Ui("dragObject" + std::to_string(i), canvas, kit::kCentre, {200.0f + 200 * i, -200},
                                   {4, 4});
            // The size above is in units before scaling; on screen an answer measures 4 by 4 times
            // kRestScale.
            answer.transform().localScale = Dragger::kRestScale;
            kit::Picture(answer, "", kit::kWhite, true);
            answer.tag = Dragger::DRAGGABLE_TAG;
            game.dragObject.emplace_back(answer);
        }
        // Created before AnimBox and EndBox under the same canvas, so it is not the last child
        // until a wrong drop brings it forward.
        auto& blink = kit::Stretched("BlinkBox", canvas);
        auto& blinkAnim = blink.AddComponent<engine::Animator>();
        blinkAnim.controller = States({"Diam", "Blink"});
        game.BlinkBox = blink;
        game.BlinkAnim = blinkAnim;
        auto& praise = kit::Ui("AnimBox", canvas, kit::kCentre, {400, 200}, {300, 200});
        praise.SetActive(false);
        game.AnimBox = praise;
        auto& end = kit::Stretched("EndBox", canvas);
        kit::Picture(end, "", kit::kDim, true);
        end.SetActive(false);
        game.EndBox = end;
        game.EndScore = kit::Label(kit::Ui("EndScore", end, kit::kCentre, {0, 0}, {300, 80}), "", 40);
        game.EndBest = kit::Label(kit::Ui("EndBest", end, kit::kCentre, {0, -100}, {300, 80}), "", 40);
        // A child of EndBox, so the stars are inactive until the end panel is shown.
        auto& stars = engine::GameObject::Create("Bintang", &end.transform()).AddComponent<engine::Animator>();
        stars.controller = States({"Kosong", "Bintang1", "Bintang2", "Bintang3"});
        game.Bintang = stars;
        engine::GameObject::Create("Dragger").AddComponent<Dragger>().jigsawGameController = game;
    }

    // Boots the screen with this order at question `tingkat` and runs its first frame.
    void Start(std::vector<int> order, int tingkat = 1, int terpasang = 0) {
        // Root exists once the scene has been built, so Boot comes first. The values must be in
        // place before the frame below, in which the controller reads its question.
        engine.Boot(JigsawGameController::kSceneName);
        root().noAcakGambar = std::move(order);
        root().tingkat = tingkat;
        root().terpasang = terpasang;
        platform.Frames(1);
    }
    // The same with the value v first in the order, then 2, 3, ...
    void StartAsking(int v, int tingkat = 1) {
        std::vector<int> order(30);
        for (int i = 0; i < 30; ++i) order[i] = i + 1;
        // Swapping keeps each value from 1 to 30 in the order once. For v = 7 at question 1, entry
        // 0 becomes 7 and entry 6 becomes 1. Both v and tingkat must lie within 1 to 30.
        std::swap(order[tingkat - 1], order[v - 1]);
        Start(order, tingkat);
    }

    Root& root() { return *Root::instance(); }
    // Found anew on each call, because a reload replaces the controller. It may be called only
    // after the scene has been booted.
    JigsawGameController& game() { return *engine::FindObjectOfType<JigsawGameController>(); }
    Dragger& dragger() { return *engine::FindObjectOfType<Dragger>(); }
    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }

    static std::string PictureOf(const engine::GameObject& go) {
        auto* image = go.GetComponent<engine::Image>();
        // A missing image and a missing sprite both read as "", so two objects without pictures
        // compare as equal.
        return image && image->sprite ? image->sprite->name : "";
    }
    // at() throws on a bad index, which also catches the -1 that AnswerIndex returns when it finds
    // no such answer.
    engine::GameObject& Answer(int i) { return *game().dragObject.at(i); }
    engine::GameObject& Shadow() { return *game().dropObject; }
    // The answer picture that matches the shadow, or one that does not.
    int AnswerIndex(bool correct) {
        // Takes the first answer whose match with the shadow equals the flag, so for false it is
        // the first one showing a different picture.
        for (int i = 0; i < 4; ++i)
            if ((PictureOf(Answer(i)) == PictureOf(Shadow())) == correct) return i;
        return -1;
    }
    static engine::Vector2 At(const engine::GameObject& go) { return engine::SceneQuery::ScreenCentre(go); }
    // Press at one place, move there in a few frames, release.
    void DragBetween(engine::Vector2 from, engine::Vector2 to) { platform.Drag(from, to, 0.2f); }
    // Both centres are read before the press, so the target is where the shadow stood before the
    // drag.
    void DropOnShadow(int answer) { DragBetween(At(Answer(answer)), At(Shadow())); }
};
