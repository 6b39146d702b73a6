// Frames per second of the headless loop with 10,000 behaviours, 1,000 of them running routines.
#include <chrono>
#include <cstdio>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;

namespace {

// Measures how fast the headless loop drives 10,000 Spinners and 1,000 Pulsers. The scene creates
// them at Boot, main starts one routine on each Pulser, and after 30 warm-up frames the next 600
// are timed together. Spinners do a small sum per update, while Pulsers keep the routine scheduler
// busy.
class Spinner : public Behaviour {
public:
    float angle = 0;

protected:
    void Update() override { angle += Time::deltaTime() * 90.0f; }
};

class Pulser : public Behaviour {
public:
    int beats = 0;
    void Begin() { StartCoroutine(Pulse()); }

private:
    Routine Pulse() {
        // Never finishes, but each pass suspends twice, so it cannot hold up a frame.
        for (;;) {
            co_await WaitForSeconds(0.05f);
            ++beats;
            co_await NextFrame{};
        }
    }
};

}  // namespace

int main() {
    Debug::SetEcho(false);
    Engine engine;
    engine.registry().Register("Bench", [](Scene&) {
        for (int i = 0; i < 10000; ++i) {
            GameObject& go = GameObject::Create(std::string("B").append(std::to_string(i)));
            go.AddComponent<Spinner>();
        }
        for (int i = 0; i < 1000; ++i) GameObject::Create(std::string("R").append(std::to_string(i))).AddComponent<Pulser>();
    });
    engine.Boot("Bench");
    for (Pulser* p : FindObjectsOfType<Pulser>()) p->Begin();
    HeadlessPlatform platform(engine);
    platform.Frames(30);  // warm up

    const int frames = 600;
    auto t0 = std::chrono::steady_clock::now();
    platform.Frames(frames);
    auto t1 = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(t1 - t0).count();
    // Divides the whole loop time by 11,000 behaviours per frame, so routine and loop overhead is
    // included: 600 frames in 3 s give about 455 ns.
    double nsPerUpdate = seconds * 1e9 / (frames * 11000.0);
    std::printf("frame_loop: %d frames, 11000 behaviours, 1000 routines\n", frames);
    std::printf("frames per second: %.0f\n", frames / seconds);
    std::printf("ns per behaviour update: %.1f\n", nsPerUpdate);
    return 0;
}
