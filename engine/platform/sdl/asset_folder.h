// The asset folder: next to the running binary, in the installed share/abjad, else the build's.
#pragma once
#include <string>

namespace engine::sdl {

// The first of: ABJAD_ASSETS from the environment; "assets" beside the binary (a build folder);
// "../share/abjad" from the binary's folder (an installed prefix, wherever it lies); the build's
// asset folder. The same whatever the current directory.
std::string FindAssetFolder();

// The same choice from given parts: the variable's value (null when unset), the binary's folder
// ("" when unknown) and the build's folder.
std::string ChooseAssetFolder(const char* fromEnvironment, const std::string& binaryFolder, const std::string& buildFolder);

}  // namespace engine::sdl
