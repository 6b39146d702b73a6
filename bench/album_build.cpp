// The album's build frame: the one frame in which a tracing album makes all 26 letter buttons with
// their still letter copies, timed on the headless platform, fresh and with every letter traced.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "scenes/all_scenes.h"

namespace {

// Milliseconds of the frame that logs the album as built; -1 when no frame did.
double BuildFrameMs(const std::string& album, const std::string& jenis, bool traced) {
    engine::Engine engine;
    engine::HeadlessPlatform platform(engine);
    engine::LogRecorder log;
    RegisterAllScenes(engine.registry());
    engine.prefs().SetInt("GDPR", 123);
    if (traced)
        for (int id = 0; id < 26; ++id) {
            const std::string key = "Shape-" + jenis + std::to_string(id);
            engine.prefs().SetInt(key + "-Stars", 3);
            engine.prefs().SetInt(key + "-isLocked", 0);
            // More strokes than any letter has: every stored colour is read and drawn.
            for (int from = 1; from <= 6; ++from)
                engine.prefs().SetString(key + "-Path-" + std::to_string(from) + "-" + std::to_string(from + 1),
                                         "0.93,0.27,0.27,1");
        }
    engine.Boot(album);
    for (int frame = 0; frame < 10; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        platform.Frames(1);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        if (log.Contains("New shapes have been created")) return ms;
    }
    return -1;
}

}  // namespace

int main() {
    engine::Debug::SetEcho(false);
    constexpr int kRuns = 15;
    struct Case {
        const char* album;
        const char* jenis;
        bool traced;
    };
    const Case cases[] = {{"PilihHurufBesar", "huruf", false},
                          {"PilihHurufBesar", "huruf", true},
                          {"PilihHurufKecil", "angka", false},
                          {"PilihHurufKecil", "angka", true}};
    bool ok = true;
    for (const Case& c : cases) {
        std::vector<double> ms;
        for (int run = 0; run < kRuns; ++run) ms.push_back(BuildFrameMs(c.album, c.jenis, c.traced));
        std::sort(ms.begin(), ms.end());
        if (ms.front() < 0) {
            std::printf("%s: the album never logged its build\n", c.album);
            ok = false;
            continue;
        }
        std::printf("%-16s %-13s build frame: median %6.2f ms, min %6.2f, max %6.2f (%d runs; goal < 50 ms)\n",
                    c.album, c.traced ? "all traced" : "fresh", ms[ms.size() / 2], ms.front(), ms.back(), kRuns);
    }
    return ok ? 0 : 1;
}
