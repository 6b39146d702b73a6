// The fixture of the UI tests: a canvas on the headless platform.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// A main camera of half-height 5 at the origin and one canvas over it, on a 1920 x 1080 screen:
// one screen pixel is one canvas unit, and the canvas centre is screen (960, 540).
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        auto& cam = GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0, 0, -10};
        camera = &cam.AddComponent<Camera>();
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        auto& go = GameObject::Create(name);
        go.AddComponent<RectTransform>();
        auto& c = go.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }

    RectTransform& canvasRect() { return static_cast<RectTransform&>(canvas->transform()); }

    // A rectangle centred on `center` (canvas units from its parent's centre).
    RectTransform& Box(const std::string& name, Transform& parent, Vector2 center, Vector2 size) {
        auto& go = GameObject::Create(name, &parent);
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return rt;
    }
    Image& ImageBox(const std::string& name, Transform& parent, Vector2 center, Vector2 size) {
        return Box(name, parent, center, size).gameObject().AddComponent<Image>();
    }

    // Canvas units from the canvas centre to screen pixels.
    static Vector2 ScreenAt(Vector2 canvasPoint) { return canvasPoint + Vector2{960, 540}; }
    // World units per canvas unit with this camera and screen.
    static float Scale() { return 10.0f / 1080.0f; }

    DrawList Draw() { return engine.service<DrawListBuilder>().Build(); }

    Engine engine;
    HeadlessPlatform platform{engine};
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
