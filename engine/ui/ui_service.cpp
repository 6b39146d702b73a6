#include "engine/ui/ui_service.h"

#include "engine/render/draw_list_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

void UiService::Ensure() {
    Engine& engine = Engine::current();
    auto& self = engine.service<UiService>();
    if (self.hooked_) return;
    self.hooked_ = true;
    engine.AddEarlySystem([] { EventSystem::current().Process(); });
    engine.AddLateSystem([] { LayoutRebuilder::ForceRebuildAll(); });
    engine.service<DrawListBuilder>().AddContributor([](std::vector<DrawCommand>& out) { UiRenderer::Append(out); });
}

}  // namespace engine
