// The UI renderer: every canvas as draw commands in world units.
#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_service.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {

constexpr std::size_t kOffClip = static_cast<std::size_t>(-1);

// The command that holds an object drawn as one picture: its rectangle as two triangles (uv 0..1,
// v = 0 at the top), cut by the masks above it; its children's commands go into `layer`.
DrawCommand LayerHolder(const UiNode& node, const UiWalkState& state, int order) {
    DrawCommand cmd;
    cmd.layered = true;
    cmd.sortingOrder = order;
    cmd.source = node.object.name;
    const Rect& r = state.rect;
    auto corner = [&](float x, float y, float u, float v) {
        Vector3 w = state.world.Apply(Vector3(Vector2{x, y}));
        return DrawVertex{{w.x, w.y}, {u, v}, Color::white()};
    };
    const DrawVertex bl = corner(r.x, r.y, 0, 1), tl = corner(r.x, r.yMax(), 0, 0);
    const DrawVertex tr = corner(r.xMax(), r.yMax(), 1, 0), br = corner(r.xMax(), r.y, 1, 1);
    cmd.triangles = {bl, tl, tr, bl, tr, br};
    cmd.layerMin = {std::min({bl.position.x, tl.position.x, tr.position.x, br.position.x}),
                    std::min({bl.position.y, tl.position.y, tr.position.y, br.position.y})};
    cmd.layerMax = {std::max({bl.position.x, tl.position.x, tr.position.x, br.position.x}),
                    std::max({bl.position.y, tl.position.y, tr.position.y, br.position.y})};
    if (state.clipped) {
        // Masks that do not meet leave a rectangle of no width, and triangles of no area on it.
        if (state.clip.width <= 0 || state.clip.height <= 0)
            cmd.triangles.clear();
        else
            cmd.triangles = ClipTriangles(cmd.triangles, state.clip);
    }
    return cmd;
}

}  // namespace

void UiRenderer::Append(std::vector<DrawCommand>& out) {
    const Camera* camera = UiService::MainCamera();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        int order = canvas->effectiveSortingOrder();
        std::unordered_map<const GameObject*, std::size_t> holders;
        WalkCanvas(*canvas, camera, [&](const UiNode& node, const UiWalkState& state) {
            if (!state.layer) {
                if (node.graphics.empty() || !node.rect) return;
                UiDrawContext ctx{state.alpha, order, state.clipped, state.clip, node.rect, state.rect, state.world};
                for (Graphic* g : node.graphics) g->AppendDrawCommands(ctx, out);
                return;
            }
            // The walk meets the object drawn as one before anything below it.
            auto [at, first] = holders.try_emplace(state.layer, kOffClip);
            if (first) {
                DrawCommand holder = LayerHolder(node, state, order);
                if (holder.triangles.empty()) return;  // wholly outside the masks above
                at->second = out.size();
                out.push_back(std::move(holder));
            }
            if (at->second == kOffClip || node.graphics.empty() || !node.rect) return;
            UiDrawContext ctx{state.alpha, order, state.clippedInLayer, state.clipInLayer, node.rect, state.rect, state.world};
            for (Graphic* g : node.graphics) g->AppendDrawCommands(ctx, out[at->second].layer);
        });
    }
}

}  // namespace engine
