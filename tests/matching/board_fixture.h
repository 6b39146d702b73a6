// A small matching board without pictures or layout: three pairs of cards in two columns, the
// dragging line with its arrow, two pencils and the controller with bare boxes. Tests call the
// engine's card handlers directly.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/find.h"
#include "engine/render/asset_provider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "matching/game_manager2.h"
#include "matching/line2.h"
#include "matching/menjodohkan_game_controller.h"
#include "matching/pencil2.h"
#include "matching/shape2.h"
#include "support/app_fixture.h"

// Whether a logged line holds the text.
inline bool Logged(const engine::LogRecorder& log, const std::string& part) {
    for (const auto& line : log.lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// The constructor only registers the scenes; the objects exist once a scene is loaded. A test
// therefore calls Start, or boots the scene itself, before it uses gm(), ctrl() or card().
struct BoardFixture : support::AppFixture {
    // The order given to the dragging line in Build. The first connection is drawn at this order
    // and the next one at 6.
    static constexpr int kFirstOrder = 5;
    static constexpr const char* kScene = "GameMenjodohkan";

    // Cards "kiri0".."kiri2" at x = -4 and "kanan0".."kanan2" at x = 4, rows y = 2, 0, -2.
    explicit BoardFixture(bool withDoneSfx = true, bool shuffle = false) {
        // The builder runs when the scene is loaded, after the constructor has returned, and again
        // on each reload. That is why the two flags are captured by value.
        SceneWithRoot(kScene, [withDoneSfx, shuffle] { Build(withDoneSfx, shuffle); });
        // An empty scene, so that leaving the board has a place to go and tests can check the
        // active scene.
        SceneWithRoot("PilihPermainan");
    }

    // Static, because it may run long after construction: everything it needs comes in by the two
    // flags, and everything it makes belongs to the scene.
    static void Build(bool withDoneSfx, bool shuffle) {
        using engine::GameObject;
        auto& gmObject = GameObject::Create("GameManager2");
        auto& gm = gmObject.AddComponent<GameManager2>();
        // Off unless asked for, since tests compare line ends with the fixed places of the cards.
        gm.randomShuffleOnStart = shuffle;
        auto& left = GameObject::Create("LeftGroup");
        auto& right = GameObject::Create("RightGroup");
        gm.leftGroup = left;
        gm.rightGroup = right;
        std::vector<Shape2*> kiri, kanan;
        for (int no = 0; no < 3; ++no) {
            for (bool isLeft : {true, false}) {
                auto& card = GameObject::Create((isLeft ? "kiri" : "kanan") + std::to_string(no),
                                                &(isLeft ? left : right).transform());
                card.transform().localPosition = {isLeft ? -4.0f : 4.0f, 2.0f - 2.0f * no, 0};
                auto& shape = card.AddComponent<Shape2>();
                shape.jenis = isLeft ? "kiri" : "kanan";
                shape.no = no;
                (isLeft ? kiri : kanan).push_back(&shape);
            }
        }
        // Partners point at each other, so they can be linked only when both columns exist. Cards
        // with the same number belong together.
        for (int no = 0; no < 3; ++no) {
            kiri[no]->partner = kanan[no];
            kanan[no]->partner = kiri[no];
        }
        auto& arrow = GameObject::Create("LineArrow");
        // Inactive at first, so that a test can tell that a press has switched it on.
        arrow.SetActive(false);
        auto& lineObject = GameObject::Create("DraggingLine");
        lineObject.AddComponent<engine::LineRenderer>();
        auto& line = lineObject.AddComponent<Line2>();
        line.lineSortingOrder = kFirstOrder;
        line.lineArrow = arrow;
        gm.draggingLine = line;
        // The manager and the dragging line share this one arrow; a finished line made from the
        // template gets none here.
        gm.lineArrow = arrow;
        // The recipe for a finished connection. The tag is what LineNames looks for; the dragging
        // line has no such tag and so is never listed.
        gm.lineTemplate = engine::Template{"Line", [](GameObject& go) {
                                               go.tag = "Line";
                                               go.AddComponent<engine::LineRenderer>();
                                               go.AddComponent<Line2>();
                                           }};
        for (int i = 0; i < 2; ++i) {
            // One red and one blue pencil, the red one current. With only two, the random choice
            // after a pair may well fall on the same one again.
            auto& pencil = GameObject::Create("pencils" + std::to_string(i)).AddComponent<Pencil2>();
            pencil.color = i == 0 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
            if (i == 0) gm.currentPencil = pencil;
        }
        // Without this clip the level does not move on after the last pair, which
        // LevelEndWithoutSound relies on.
        if (withDoneSfx) gm.doneSFX = engine::LoadClip("sfx/terpasang.wav");

        auto& ctrl = GameObject::Create("MenjodohkanGameController").AddComponent<MenjodohkanGameController>();
        // The return type is written out because a deduced one would drop the reference and hand
        // back a copy of the component.
        auto text = [](const char* name) -> engine::Text& { return GameObject::Create(name).AddComponent<engine::Text>(); };
        ctrl.lvShow = text("lvShow");
        ctrl.scoreShow = text("scoreShow");
        ctrl.EndScore = text("EndScore");
        ctrl.EndBest = text("EndBest");
        // Both boxes start hidden, so an active box in a test means that the controller has shown
        // it.
        for (const char* name : {"AnimBox", "EndBox"}) {
            auto& box = GameObject::Create(name);
            box.SetActive(false);
            (std::string(name) == "AnimBox" ? ctrl.AnimBox : ctrl.EndBox) = box;
        }
        // Ten dots, one for each level, all off: those found lit after the first frame were lit by
        // the controller.
        for (int i = 0; i < 10; ++i) {
            auto& dot = GameObject::Create("buletanObject" + std::to_string(i));
            dot.SetActive(false);
            ctrl.buletanObject.emplace_back(dot);
        }
        gm.menjodohkanGameController = ctrl;
    }

    // Boots the board at a level with the plain order 1..30, and runs its first frame.
    void Start(int tingkat = 1, int kesalahan = 0) {
        // The order of steps matters: the play state is set after the boot and before the first
        // frame, because that frame is when the cards and the controller read it for their texts.
        engine.Boot(kScene);
        root().tingkat = tingkat;
        root().kesalahan = kesalahan;
        // With 1 the introduction counts as given already, so its sound does not mix with those a
        // test counts.
        root().terpasang = 1;
        std::vector<int> order(30);
        // Level n reads from entry 3n - 3 on. At level 1 that is entry 0 with the value 1, so the
        // cards 0, 1 and 2 show the table entries 1, 2 and 3: B, C and D.
        for (int i = 0; i < 30; ++i) order[i] = i + 1;
        root().noAcakGambar = order;
        platform.Frames(1);
    }

    // Looked up anew on each call, because a reload of the scene replaces the objects. Do not keep
    // the reference across a reload; the same holds for ctrl(), card() and dragging().
    GameManager2& gm() { return *GameManager2::instance(); }
    MenjodohkanGameController& ctrl() { return *engine::FindObjectOfType<MenjodohkanGameController>(); }
    // The name must be that of a card in the loaded scene, as the result of the search is used
    // directly.
    static Shape2& card(const std::string& name) { return *engine::GameObject::Find(name)->GetComponent<Shape2>(); }
    Line2& dragging() { return *gm().draggingLine; }
    engine::RecordingAudioBackend& audio() {
        // A cast to a reference throws std::bad_cast if another backend is in use, so the test
        // fails there and not on odd counts later.
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }
    // The names of the finished lines. A line marked for destruction can still be found for a
    // while, so those are left out.
    static std::vector<std::string> LineNames() {
        std::vector<std::string> out;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("Line"))
            if (!go->destroyPending()) out.push_back(go->name);
        return out;
    }

    // "down NAME", "enter NAME", "exit NAME", "up NAME": one card event each, as the card sends it.
    void Send(const std::string& event) {
        // Split at the first space: "down kiri0" gives the kind "down" and the card "kiri0".
        const auto space = event.find(' ');
        const std::string kind = event.substr(0, space);
        Shape2& c = card(event.substr(space + 1));
        if (kind == "down") c.OnShapeClickDownEvent(&c);
        if (kind == "enter") c.OnShapeClickEnterEvent(&c);
        if (kind == "exit") c.OnShapeClickExitEvent(&c);
        if (kind == "up") c.OnShapeClickUpEvent(&c);
    }
    // A whole drag from press to release. The release goes to the card where the press began, not
    // to the one under the pointer. Tests also use it for wrong moves, so the two cards need not
    // be partners.
    void Pair(const std::string& from, const std::string& to) {
        Send("down " + from);
        Send("exit " + from);
        Send("enter " + to);
        Send("up " + from);
    }
};
