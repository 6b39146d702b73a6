// The UI renderer: turns every canvas into draw commands.
#pragma once
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Turns every canvas into draw commands in world units: canvases by sorting order, and inside a
// canvas by hierarchy order (a later sibling over an earlier one).
namespace UiRenderer {
void Append(std::vector<DrawCommand>& out);
}

}  // namespace engine
