// The asset folder: next to the running binary, else the build's.
#pragma once
#include <string>

namespace engine::sdl {

// The "assets" folder next to the running binary, else the build's asset folder; the same
// whatever the current directory. ABJAD_ASSETS in the environment overrides both.
std::string FindAssetFolder();

}  // namespace engine::sdl
