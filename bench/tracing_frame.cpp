// Frame time of the tracing screen while a letter is being traced: the engine's update of a frame
// (input, behaviours, the fills, animators, layout) and building its draw list, in microseconds of
// this thread's CPU time, over every capital and small letter traced stroke by stroke, by a steady
// finger and by a fast one; and the time to build the next letter when "next" is pressed.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/script/scene_query.h"
#include "engine/render/draw_list_builder.h"
#include "scenes/all_scenes.h"
#include "tracing/data_manager.h"
#include "tracing/game_manager.h"
#include "tracing/path.h"
#include "tracing/shape.h"
#include "tracing/stroke_line.h"

using namespace engine;

namespace {

double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct Timing {
    std::vector<double> update, draw, build;
    std::size_t commands = 0;
};

// One frame with the pointer at `p`, timed.
void Frame(Engine& engine, Timing& t, Vector2 p, InputEvent::Kind extra = InputEvent::Kind::PointerMove) {
    engine.input().Queue({InputEvent::Kind::PointerMove, p, 0, KeyCode::Escape});
    if (extra != InputEvent::Kind::PointerMove) engine.input().Queue({extra, p, 0, KeyCode::Escape});
    double a = ThreadMicros();
    engine.Frame(1.0f / 60.0f);
    double b = ThreadMicros();
    DrawList list = engine.service<DrawListBuilder>().Build();
    double c = ThreadMicros();
    t.update.push_back(b - a);
    t.draw.push_back(c - b);
    t.commands = std::max(t.commands, list.commands.size());
}

// A stroke in `places` places: 40 is a steady finger, 4 a fast one whose frames each hold a long
// trail, read in many samples.
void TraceEveryLetter(Engine& engine, Timing& t, int places) {
    for (int id = 0; id < 26; ++id) {
        GameManager* game = GameManager::instance();
        if (!game || !game->shape) return;
        for (auto& path : game->shape->paths) {
            auto points = path->GetComponent<app::StrokeLine>()->CentreLinePoints(places);
            std::vector<Vector2> screen;
            for (Vector2 w : points) screen.push_back(SceneQuery::WorldToScreen(w));
            Frame(engine, t, screen.front(), InputEvent::Kind::PointerDown);
            for (std::size_t i = 1; i < screen.size(); ++i) Frame(engine, t, screen[i]);
            Frame(engine, t, screen.back(), InputEvent::Kind::PointerUp);
        }
        for (int i = 0; i < 10; ++i) Frame(engine, t, {10, 10});
        double a = ThreadMicros();
        game->NextShape();  // builds the next letter from its template
        t.build.push_back(ThreadMicros() - a);
        for (int i = 0; i < 3; ++i) Frame(engine, t, {10, 10});
    }
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

void Report(const std::string& scene, const Timing& t) {
    std::printf("%s: %zu frames, up to %zu draw commands\n", scene.c_str(), t.update.size(), t.commands);
    std::printf("  update     us: mean %7.1f  median %7.1f  p95 %7.1f  max %8.1f\n", Mean(t.update),
                Percentile(t.update, 0.5), Percentile(t.update, 0.95), Percentile(t.update, 1.0));
    std::printf("  draw list  us: mean %7.1f  median %7.1f  p95 %7.1f  max %8.1f\n", Mean(t.draw), Percentile(t.draw, 0.5),
                Percentile(t.draw, 0.95), Percentile(t.draw, 1.0));
    std::printf("  new letter us: mean %7.1f  max %8.1f (%zu letters)\n", Mean(t.build), Percentile(t.build, 1.0),
                t.build.size());
}

}  // namespace

int main() {
    Debug::SetEcho(false);
    for (const int points : {40, 4})
        for (const char* scene : {"MenulisHurufBesar", "MenulisHurufKecil"}) {
            Engine engine;
            engine.SetScreenSize(1920, 1080);
            RegisterAllScenes(engine.registry());
            engine.prefs().SetInt("GDPR", 123);
            engine.Boot(scene);
            HeadlessPlatform(engine).Frames(5);
            Timing t;
            TraceEveryLetter(engine, t, points);
            Report(std::string(scene) + (points < 10 ? ", fast finger" : ""), t);
        }
    return 0;
}
