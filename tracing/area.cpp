// The backdrop behind the completion dialog.
#include "tracing/area.h"

#include "engine/core/game_object.h"
#include "engine/core/service.h"

namespace {
// Keeps one backdrop animator per engine in a service, so that the static Show and Hide can reach
// it without an Area at hand. Awake fills the slot only while it is empty, and until then both
// calls do nothing.
struct AreaSlot : engine::Service {
    engine::Ref<engine::Animator> animator;
};
}  // namespace

engine::Ref<engine::Animator>& Area::AreaAnimator() { return engine::service<AreaSlot>().animator; }

void Area::Awake() {
    if (!AreaAnimator()) AreaAnimator() = GetComponent<engine::Animator>();
}

void Area::Show() {
    if (auto& animator = AreaAnimator()) animator->SetTrigger("Running");
}

void Area::Hide() {
    if (auto& animator = AreaAnimator()) animator->SetBool("Running", false);
}
