// The base of the test fixtures: one engine on the headless platform, its log recorded and kept off the console.
#pragma once
#include <string>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"

namespace support {

// Turns the log's console echo off for as long as it lives.
struct EchoOff {
    EchoOff() { engine::Debug::SetEcho(false); }
    ~EchoOff() { engine::Debug::SetEcho(true); }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
};

// Fixed 1/60 s steps (`platform.Frames(n)`, `platform.Seconds(s)`); `log` holds every line since the
// fixture was made. The echo goes off before the engine exists and comes back after it is gone.
struct EngineFixture {
    EchoOff echoOff;
    engine::Engine engine;
    engine::HeadlessPlatform platform{engine};
    engine::LogRecorder log;

    // Registers a scene built by `build` (a scene function without the scene argument).
    template <typename Build>
    void Register(const std::string& name, Build build) {
        engine.registry().Register(name, [build](engine::Scene&) { build(); });
    }
    static std::string active() { return engine::SceneManager::activeSceneName(); }
};

}  // namespace support
