// The backdrop behind the completion dialog.
#include "tracing/area.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {
struct AreaSlot : engine::Service {
    engine::Ref<engine::Animator> animator;
};
}  // namespace

engine::Ref<engine::Animator>& Area::AreaAnimator() { return engine::Engine::current().service<AreaSlot>().animator; }

void Area::Awake() {
    if (!AreaAnimator()) AreaAnimator() = GetComponent<engine::Animator>();
}

void Area::Show() {
    if (auto& animator = AreaAnimator()) animator->SetTrigger("Running");
}

void Area::Hide() {
    if (auto& animator = AreaAnimator()) animator->SetBool("Running", false);
}
