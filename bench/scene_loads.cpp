// Memory over many scene loads in one run: every registered scene loaded in turn, a few frames each,
// with the heap in use and the resident size printed after 1,000 and after 10,000 loads (or the
// counts given). What a long session keeps growing shows as the difference.
//   scene_loads [LOADS [FIRST_REPORT]]   (default 10000 and 1000)
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_service.h"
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

// Plays nothing and keeps nothing, as a device would keep no history.
class SilentBackend : public engine::AudioBackend {
public:
    void StartVoice(std::uint64_t, engine::AudioClipPtr, float, bool) override {}
    void StopVoice(std::uint64_t) override {}
    void SetVoiceVolume(std::uint64_t, float) override {}
};

int main(int argc, char** argv) {
    const int loads = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int first = argc > 2 ? std::atoi(argv[2]) : 1000;
    const bool silent = argc > 3 && std::string(argv[3]) == "silent";
    engine::Engine engine;
    engine::HeadlessPlatform platform(engine);
    if (silent) engine::Audio::SetBackend(std::make_shared<SilentBackend>());
    engine::Debug::SetEcho(false);
    RegisterAllScenes(engine.registry());
    engine.prefs().SetInt("GDPR", 123);
    std::vector<std::string> scenes;
    // Scenes that quit the app or wait on a splash are loaded like any other: only loads count.
    for (const std::string& name : engine.registry().Names()) scenes.push_back(name);
    engine.Boot("Menu");
    platform.Frames(2);
    // Figures are taken at the end of a whole round of scenes, so that both stand on the same scene.
    double heapAtFirst = 0;
    const int round = static_cast<int>(scenes.size());
    const int firstAt = (first + round - 1) / round * round, lastAt = std::max(firstAt, loads / round * round);
    for (int i = 1; i <= lastAt; ++i) {
        engine::SceneManager::LoadScene(scenes[static_cast<std::size_t>(i - 1) % scenes.size()]);
        platform.Frames(3);
        if (i == firstAt || i == lastAt) {
            const double heap = HeapMb();
            if (i == firstAt) heapAtFirst = heap;
            std::printf("after %6d loads: heap in use %7.2f MB, resident %7.2f MB\n", i, heap, ResidentKb() / 1024.0);
        }
    }
    std::printf("growth from %d to %d loads: %.2f MB of heap\n", firstAt, lastAt, HeapMb() - heapAtFirst);
    // "keep": ends without freeing, so that a heap profiler lists what the run still held.
    if (argc > 4 && std::string(argv[4]) == "keep") {
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}
