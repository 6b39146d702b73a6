// FirstUncovered: the commands of a draw list hidden under an opaque plain rectangle over the whole target.
#pragma once
#include <cstddef>

#include "engine/render/draw_list.h"

namespace engine::sdl {

// The index of the last command that is a plain rectangle of one opaque colour covering every pixel
// of a width x height target: nothing drawn before it can show, so neither is drawn nor are its
// pictures loaded (a screen that starts under its fade panel shows only the panel). 0 when none does.
std::size_t FirstUncovered(const DrawList& list, int width, int height);

}  // namespace engine::sdl
