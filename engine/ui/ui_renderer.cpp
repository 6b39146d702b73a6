#include "engine/ui/ui_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace engine {

void UiRenderer::Append(std::vector<DrawCommand>& out) {
    const Camera* camera = Camera::main();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        int order = canvas->effectiveSortingOrder();
        WalkCanvas(*canvas, camera, [&](GameObject& go, const UiWalkState& state) {
            for (auto& c : go.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->enabled()) continue;
                UiDrawContext ctx{state.alpha, order, state.clipped, state.clip};
                g->AppendDrawCommands(ctx, out);
            }
        });
    }
}

}  // namespace engine
