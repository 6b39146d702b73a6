// RunApp: runs the engine on SDL as the launch options ask.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/launch_options.h"

namespace engine::sdl {

// Runs the engine on SDL as the options ask: in a window with sound and real time, or headless
// with fixed steps; a script, a tour, a timed run and a last screenshot in either. The scenes
// must be registered. Returns the process exit code.
int RunApp(Engine& engine, const LaunchOptions& options, const std::string& firstScene, const std::string& assetFolder);

}  // namespace engine::sdl
