// The app's life in a browser tab: the page's frames drive the engine, its first tap starts it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/script/script_host.h"
#include "engine/platform/sdl/sdl_session.h"

namespace engine::web {

// What the loop asks of the run besides the host's frames.
struct BrowserRun {
    // How long the screen will stand still (0: run frames); then no frames run until input comes
    // or that time is up.
    std::function<double()> sleepFor;
    // One fixed step that draws nothing: of the steps a display frame runs, only the last is drawn
    // (the page shows one picture a display frame; drawing the others only slows a slow GPU more).
    std::function<void()> stepUnshown;
};

// Hands the run over to the browser and returns at once; the browser then calls back every frame
// for as long as the page is open. The engine must outlive the page (main never returns).
// The first scene boots on the page's "tap to start" (abjad_web_start), where browsers allow sound.
void RunInBrowser(Engine& engine, const std::string& firstScene, std::unique_ptr<sdl::SdlSession> session,
                  std::unique_ptr<ScriptHost> host, BrowserRun run = {});

}  // namespace engine::web
