// Memory over many scene loads in one run: every registered scene loaded in turn, a few frames each,
// with the heap in use and the resident size printed after 1,000 and after 10,000 loads (or the
// counts given). What a long session keeps growing shows as the difference.
//   scene_loads [LOADS [FIRST_REPORT]]   (default 10000 and 1000)
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "scenes/all_scenes.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

}  // namespace

int main(int argc, char** argv) {
    const int loads = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int first = argc > 2 ? std::atoi(argv[2]) : 1000;
    engine::Engine engine;
    engine::HeadlessPlatform platform(engine);
    engine::Debug::SetEcho(false);
    RegisterAllScenes(engine.registry());
    engine.prefs().SetInt("GDPR", 123);
    std::vector<std::string> scenes;
    // Scenes that quit the app or wait on a splash are loaded like any other: only loads count.
    for (const std::string& name : engine.registry().Names()) scenes.push_back(name);
    engine.Boot("Menu");
    platform.Frames(2);
    double heapAtFirst = 0;
    for (int i = 1; i <= loads; ++i) {
        engine::SceneManager::LoadScene(scenes[static_cast<std::size_t>(i) % scenes.size()]);
        platform.Frames(3);
        if (i == first || i == loads) {
            const double heap = HeapMb();
            if (i == first) heapAtFirst = heap;
            std::printf("after %6d loads: heap in use %7.2f MB, resident %7.2f MB\n", i, heap, ResidentKb() / 1024.0);
        }
    }
    std::printf("growth from %d to %d loads: %.2f MB of heap\n", first, loads, HeapMb() - heapAtFirst);
    return 0;
}
