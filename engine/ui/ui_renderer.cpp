// The UI renderer: every canvas as draw commands in world units.
#include "engine/ui/ui_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_service.h"
#include "engine/ui/ui_walk.h"

namespace engine {

void UiRenderer::Append(std::vector<DrawCommand>& out) {
    const Camera* camera = UiService::MainCamera();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        int order = canvas->effectiveSortingOrder();
        WalkCanvas(*canvas, camera, [&](const UiNode& node, const UiWalkState& state) {
            if (node.graphics.empty() || !node.rect) return;
            UiDrawContext ctx{state.alpha, order, state.clipped, state.clip, node.rect, state.rect, state.world};
            for (Graphic* g : node.graphics) g->AppendDrawCommands(ctx, out);
        });
    }
}

}  // namespace engine
