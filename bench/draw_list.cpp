// Microseconds to build one frame's draw list for a busy screen: 2,000 UI images on a canvas
// (panels of 40 cells, some filled radially) and 200 world sprites, seen by a 16:9 main camera.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Times DrawListBuilder::Build on a screen that does not change. BuildScreen creates the objects,
// two frames lay them out, and one untimed build sets the expected command count. The main loop
// then rebuilds the list kFrames times without advancing a frame, reading both the wall clock and
// the thread's CPU clock, and Summarise reduces each set of samples to three figures.
constexpr int kPanels = 50;
constexpr int kCellsPerPanel = 40;  // 50 x 40 = 2,000 images
constexpr int kSprites = 200;
constexpr int kFrames = 1000;

// CPU time of this thread: steadier than the wall clock on a shared, busy machine.
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds both become microseconds: 2 s and 500,000 ns give 2,000,500.
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct Summary {
    double mean, median, p95;
};

// Takes its own copy because it sorts. The samples must not be empty, since the median and p95 are
// read by index: with 1,000 samples these are elements 500 and 950 of the sorted list.
Summary Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    return {sum / static_cast<double>(v.size()), v[v.size() / 2], v[v.size() * 95 / 100]};
}

SpritePtr MakeSprite(const std::string& key) {
    auto s = std::make_shared<Sprite>();
    s->name = key;
    s->texture = key;
    s->width = s->height = s->textureWidth = s->textureHeight = 256;
    return s;
}

void BuildScreen() {
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();

    SpritePtr card = MakeSprite("ui/card.svg");
    SpritePtr balloon = MakeSprite("ui/balloon.svg");

    auto& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<RectTransform>();
    canvasGo.AddComponent<Canvas>();
    for (int p = 0; p < kPanels; ++p) {
        auto& panel = GameObject::Create("Panel" + std::to_string(p), &canvasGo.transform());
        auto& prt = panel.AddComponent<RectTransform>();
        prt.sizeDelta = {300, 240};
        // Ten columns by five rows: panel 37 is in column 7, row 3, at (360, 150). The 300 x 240
        // panels are wider and taller than their 180 x 200 steps, so neighbours overlap.
        prt.anchoredPosition = {static_cast<float>((p % 10) * 180 - 900), static_cast<float>((p / 10) * 200 - 450)};
        for (int c = 0; c < kCellsPerPanel; ++c) {
            auto& cell = GameObject::Create("Cell" + std::to_string(c), &panel.transform());
            auto& rt = cell.AddComponent<RectTransform>();
            rt.sizeDelta = {30, 30};
            // Eight columns by five rows, with offsets from (-126, -72) to (126, 72), symmetric
            // about zero. The step of 36 leaves 6 units between cells.
            rt.anchoredPosition = {static_cast<float>((c % 8) * 36 - 126), static_cast<float>((c / 8) * 36 - 72)};
            auto& img = cell.AddComponent<Image>();
            img.sprite = card;
            // Ten cells in each panel, 500 in all, are partly filled, so the builder also meets
            // radial shapes and not just plain images.
            if (c % 4 == 0) {
                img.type = Image::Type::Filled;
                img.fillMethod = Image::FillMethod::Radial360;
                img.set_fillAmount(0.6f);
            }
        }
    }
    for (int i = 0; i < kSprites; ++i) {
        auto& go = GameObject::Create("Sprite" + std::to_string(i));
        // Twenty columns by ten rows: sprite 45 is in column 5, row 2, at (-4, -2.7).
        go.transform().localPosition = {static_cast<float>(i % 20) * 0.8f - 8, static_cast<float>(i / 20) * 0.9f - 4.5f};
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = balloon;
        // Orders 0 to 4 repeat in creation order, 40 sprites to each, so creation order alone does
        // not give the drawing order.
        r.sortingOrder = i % 5;
    }
}

}  // namespace

int main() {
    Engine engine;
    engine.SetScreenSize(1920, 1080);
    HeadlessPlatform platform(engine);
    BuildScreen();
    platform.Frames(2);  // lay everything out once

    auto& builder = engine.service<DrawListBuilder>();
    std::size_t commands = 0, vertices = 0;
    {
        // This build is not timed, and its scope frees the list before the measured loop starts.
        DrawList list = builder.Build();
        commands = list.commands.size();
        for (auto& c : list.commands) vertices += c.triangles.size();
    }
    std::vector<double> wall, cpu;
    // Reserving up front keeps the sample vectors from reallocating between timed builds.
    wall.reserve(kFrames);
    cpu.reserve(kFrames);
    for (int f = 0; f < kFrames; ++f) {
        // The CPU readings enclose the wall readings, so the CPU figure includes the two
        // steady_clock calls. The list is freed at the end of the pass, outside both measurements.
        double c0 = ThreadMicros();
        auto t0 = std::chrono::steady_clock::now();
        DrawList list = builder.Build();
        auto t1 = std::chrono::steady_clock::now();
        cpu.push_back(ThreadMicros() - c0);
        wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        // A different count means the builds did not do equal work; the run reports it and carries
        // on.
        if (list.commands.size() != commands) std::printf("command count changed\n");
    }
    std::printf("draw list: %d UI images + %d sprites -> %zu commands, %zu vertices, %d frames\n",
                kPanels * kCellsPerPanel, kSprites, commands, vertices, kFrames);
    Summary w = Summarise(wall), c = Summarise(cpu);
    std::printf("wall: mean %.1f us, median %.1f us, p95 %.1f us per frame\n", w.mean, w.median, w.p95);
    std::printf("cpu:  mean %.1f us, median %.1f us, p95 %.1f us per frame\n", c.mean, c.median, c.p95);
    return 0;
}
