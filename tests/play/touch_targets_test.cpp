// Every control a finger presses, on every screen at phone, reference and tablet shapes: big enough
// for a child's finger, on screen, and apart from its neighbours. Hidden parts (dialogs, end panels,
// pages) are shown one at a time and measured too, and a screen a saved preference opens another way
// in each of its ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine_internal.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/canvas.h"
#include "games/shadow/ui_element_dragger_jigsaw.h"
#include "menu_play_fixture.h"
#include "menus/game_cards.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace query = engine::SceneQuery;

// 10 mm on a 6-inch phone, and the room between two controls.
constexpr float kMinSide = 165, kMinGap = 20;
// Canvas units lost to rounding.
constexpr float kSlack = 0.5f;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{2340, 1080}, {1920, 1080}, {2048, 1536}};

// Objects a game's own pointer code picks from the ray test by their tag, with no handler of their own.
bool PickedByTag(const GameObject& go) {
    if (go.tag != UIElementDraggerJigsaw::DRAGGABLE_TAG) return false;
    auto* graphic = go.GetComponent<engine::Graphic>();
    return graphic && graphic->raycastTarget;
}

bool IsControl(const GameObject& go) { return query::TakesPress(go) || PickedByTag(go); }

bool IsAncestor(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    for (engine::Scene* scene : engine::EngineInternal::LoadedScenes(engine::Engine::current()))
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    return roots;
}

Rect ToCanvas(const Rect& screen) {
    Vector2 lo = query::ScreenToCanvas(screen.min()), hi = query::ScreenToCanvas(screen.max());
    return Rect::MinMax(lo, hi);
}

std::string Describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f x %.0f at (%.0f, %.0f)", r.width, r.height, r.center().x, r.center().y);
    return text;
}

struct Control {
    GameObject* object;
    Rect placed, hit;  // canvas units
};

// The controls a press can reach now: the ray test at the middle of what shows of each finds it
// (or something inside it) first.
std::vector<Control> ReachableControls() {
    std::vector<Control> out;
    for (GameObject* root : Roots())
        root->ForEachInTree(
            [&](GameObject& go) {
                if (!IsControl(go)) return;
                auto area = query::TouchAreaOf(go);
                if (!area || area->hit.width <= 0 || area->hit.height <= 0) return;
                auto hits = engine::EventSystem::current().RaycastAll(area->hit.center());
                if (hits.empty() || (hits.front() != &go && !IsAncestor(go, *hits.front()))) return;
                out.push_back({&go, ToCanvas(area->placed), ToCanvas(area->hit)});
            },
            false);
    return out;
}

// Everything wrong with the controls reachable now, one line each.
void Check(const std::string& where, std::vector<std::string>& problems) {
    const std::vector<Control> controls = ReachableControls();
    const Vector2 canvas = engine::Canvas::CanvasSize();
    for (const Control& c : controls) {
        const std::string name = where + ": " + c.object->name + " " + Describe(c.placed);
        if (std::min(c.placed.width, c.placed.height) < kMinSide - kSlack) problems.push_back(name + " is too small");
        if (c.hit.x < -kSlack || c.hit.y < -kSlack || c.hit.xMax() > canvas.x + kSlack || c.hit.yMax() > canvas.y + kSlack)
            problems.push_back(name + " reaches off the screen");
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
            const float apartX = std::max(b.hit.x - a.hit.xMax(), a.hit.x - b.hit.xMax());
            const float apartY = std::max(b.hit.y - a.hit.yMax(), a.hit.y - b.hit.yMax());
            if (std::max(apartX, apartY) < kMinGap - kSlack)
                problems.push_back(where + ": " + a.object->name + " " + Describe(a.hit) + " and " + b.object->name + " " +
                                   Describe(b.hit) + (std::max(apartX, apartY) < 0 ? " overlap" : " are too close"));
        }
}

// Whether a control would be there once shown: a handler of presses, however it is switched now.
bool HoldsControl(GameObject& go) {
    bool found = false;
    go.ForEachInTree([&](GameObject& g) {
        for (const auto& c : g.components())
            found = found || dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
                    dynamic_cast<engine::IPointerClickHandler*>(c.get()) || dynamic_cast<engine::IDragHandler*>(c.get());
        found = found || g.tag == UIElementDraggerJigsaw::DRAGGABLE_TAG;
    });
    return found;
}

// Measures the screen as it is, then shows each hidden part that holds a control (a dialog, a
// panel, a page), measures it and the hidden parts inside it, and hides it again.
void CheckWithHiddenParts(const std::string& where, GameObject* within, std::vector<std::string>& problems) {
    Check(where, problems);
    std::vector<GameObject*> hidden;
    auto collect = [&](GameObject& go) {
        for (const auto& child : go.children()) {
            GameObject& c = *child;
            if (!c.activeSelf() && HoldsControl(c)) hidden.push_back(&c);
        }
    };
    if (within) {
        within->ForEachInTree(collect, false);
    } else {
        for (GameObject* root : Roots()) {
            if (!root->activeSelf() && HoldsControl(*root)) hidden.push_back(root);
            root->ForEachInTree(collect, false);
        }
    }
    for (GameObject* part : hidden) {
        engine::Ref<GameObject> keep(*part);
        part->SetActive(true);
        CheckWithHiddenParts(where + " with " + part->name, part, problems);
        if (keep) part->SetActive(false);
    }
}

std::vector<std::string> SceneNames() {
    engine::SceneRegistry registry;
    RegisterAllScenes(registry);
    return registry.Names();
}

// Screens that open in more than one way by a saved preference, measured in each: the syllable
// game starts at the kind of question its step names.
struct Variant {
    const char* scene;
    const char* key;
    std::vector<int> values;
};
const Variant kVariants[] = {{"GameSukuKata", "SukuKataStep", {0, 1, 2, 3}}};

std::vector<std::pair<std::string, int>> PrefsToTry(const std::string& scene) {
    for (const Variant& v : kVariants)
        if (scene == v.scene) {
            std::vector<std::pair<std::string, int>> out;
            for (int value : v.values) out.emplace_back(v.key, value);
            return out;
        }
    return {{"", 0}};
}

class TouchTargets : public ::testing::TestWithParam<std::string> {};

TEST_P(TouchTargets, AreBigOnScreenAndApartAtEveryShape) {
    std::vector<std::string> problems;
    for (const Shape& shape : kShapes)
        for (const auto& [key, value] : PrefsToTry(GetParam())) {
            MenuPlay f;
            f.engine.SetScreenSize(shape.width, shape.height);
            if (!key.empty()) f.engine.prefs().SetInt(key, value);
            f.Open(GetParam());
            // Past the openings' glides and pop-ins.
            f.platform.Seconds(1);
            if (f.active() != GetParam()) continue;  // the splash moved on by itself
            std::string where = GetParam() + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height);
            if (!key.empty()) where += " with " + key + " " + std::to_string(value);
            CheckWithHiddenParts(where, nullptr, problems);
        }
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

// Every card of the selection's table is a control a finger reaches on every shape.
TEST(TouchTargets, EveryCardOfTheSelectionIsReachable) {
    for (const Shape& shape : kShapes) {
        MenuPlay f;
        f.engine.SetScreenSize(shape.width, shape.height);
        f.Open("PilihPermainan");
        f.platform.Seconds(1);
        std::vector<std::string> reachable;
        for (const Control& c : ReachableControls()) reachable.push_back(c.object->name);
        for (const menus::GameCard& card : menus::GameCards())
            EXPECT_NE(std::find(reachable.begin(), reachable.end(), card.name), reachable.end())
                << card.name << " at " << shape.width << "x" << shape.height;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TouchTargets, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
