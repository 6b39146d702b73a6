// The UI service: hooking events, layout and drawing into the frame.
#include "engine/ui/ui_service.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

// Ties the UI to the engine's frame and holds what its parts share: the canvases that registered
// and the main camera found for this frame. Ensure() hooks event processing, layout and drawing
// into the engine, and those steps then run from the engine's own calls.
std::vector<Canvas*> UiService::LiveCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (auto& c : canvases_)
        if (!c->destroyPending() && c->gameObject().activeInHierarchy()) out.push_back(c.get());
    return out;
}

Camera* UiService::MainCamera() {
    Engine& engine = Engine::current();
    auto& self = engine.service<UiService>();
    Camera* cam = self.camera_.get();
    // The cached camera serves only within the frame it was found in and while it still qualifies.
    // A null result is not reused, so without a main camera each call searches again.
    if (cam && self.cameraFrame_ == engine.time().frameCount && cam->isActiveAndEnabled() && cam->CompareTag("MainCamera") &&
        !cam->destroyPending())
        return cam;
    cam = Camera::main();
    self.camera_ = cam;
    self.cameraFrame_ = engine.time().frameCount;
    return cam;
}

UiService& UiService::Ensure() {
    Engine& engine = Engine::current();
    auto& self = engine.service<UiService>();
    if (self.hooked_) return self;
    // The flag belongs to this engine's service, so further calls cannot add a second set of
    // hooks, which would process events and append every canvas twice.
    self.hooked_ = true;
    engine.AddEarlySystem([] { EventSystem::current().Process(); });
    engine.AddLateSystem([] { LayoutRebuilder::ForceRebuildAll(); }, Engine::kLayoutOrder);
    engine.service<DrawListBuilder>().AddContributor([](std::vector<DrawCommand>& out) { UiRenderer::Append(out); });
    return self;
}

}  // namespace engine
