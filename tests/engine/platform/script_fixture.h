// The fixture of the script runner tests: a headless engine, a runner on it, and a scene to build.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/core/centre_line.h"
#include "engine/platform/script/script_runner.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// A picture of that name, 100 x 100, from "pictures/NAME.svg".
inline SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = "pictures/" + name + ".svg";
    s->width = s->height = 100;
    return s;
}

// A straight line of the object's own, from its position two world units to the right.
class TestLine : public Behaviour, public CentreLine {
public:
    std::vector<Vector2> CentreLinePoints(int count) const override {
        std::vector<Vector2> out;
        Vector2 from(transform().position());
        for (int i = 0; i < count; ++i) out.push_back(from + Vector2(count == 1 ? 0 : 2.0f * i / (count - 1), 0));
        return out;
    }
};

// A 1920 x 1080 screen (108 pixels a world unit; canvas units are pixels) with a runner on it.
class ScriptFixture : public ::testing::Test {
protected:
    // Boots the scene "Fixture": a main camera at the origin and a canvas, then what `build` adds.
    void Boot(std::function<void(GameObject& camera, GameObject& canvas)> build) {
        engine.registry().Register("Fixture", [build = std::move(build)](Scene&) {
            auto& camera = GameObject::Create("Main Camera");
            camera.tag = "MainCamera";
            camera.transform().localPosition = {0, 0, -10};
            camera.AddComponent<Camera>();
            auto& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            build(camera, canvas);
        });
        engine.Boot("Fixture");
    }

    std::string Run(const std::string& line) { return runner.Execute(line); }

    Engine engine;
    HeadlessScriptHost host{engine};
    ScriptRunner runner{host};
};

}  // namespace engine::test
