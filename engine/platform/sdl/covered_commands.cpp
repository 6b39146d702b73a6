// FirstUncovered: looking from the front of the list for a plain opaque rectangle over the whole target.
#include "engine/platform/sdl/covered_commands.h"

#include "engine/platform/sdl/quad_blit.h"
#include "engine/platform/sdl/view_transform.h"

namespace engine::sdl {

namespace {

// How far inside the rectangle every pixel's centre must lie: whether it is blitted or drawn as
// triangles, each of them is then covered.
constexpr float kCentreMargin = 0.25f;

bool CoversTarget(const DrawCommand& cmd, const ViewTransform& view, int width, int height) {
    if (cmd.isText || cmd.layered || !cmd.texture.empty()) return false;
    const auto quad = CommandQuad(cmd, view, 0, 0);
    if (!quad || quad->color.a != 255) return false;
    const SDL_FRect& d = quad->dst;
    return d.x <= kCentreMargin && d.y <= kCentreMargin && d.x + d.w >= static_cast<float>(width) - kCentreMargin &&
           d.y + d.h >= static_cast<float>(height) - kCentreMargin;
}

}  // namespace

std::size_t FirstUncovered(const DrawList& list, int width, int height) {
    const ViewTransform view(list, width, height);
    for (std::size_t i = list.commands.size(); i-- > 0;)
        if (CoversTarget(list.commands[i], view, width, height)) return i;
    return 0;
}

}  // namespace engine::sdl
