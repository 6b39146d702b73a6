// The animator system: steps every enabled animator once a frame.
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

AnimatorSystem::AnimatorSystem() {
    Engine::current().AddLateSystem([this] { Step(); });
    Engine::current().AddDueSource([this] { return SecondsUntilDue(); });
}

double AnimatorSystem::SecondsUntilDue() const {
    for (const auto& ref : animators_)
        if (const Animator* a = ref.get(); a && a->isActiveAndEnabled() && !a->still()) return 0;
    return Engine::kNothingDue;
}

void AnimatorSystem::Add(Animator& a) {
    Remove(a);
    animators_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator& a) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.get() == &a; });
}

void AnimatorSystem::Step() {
    // Clip events and active tracks may switch animators on or off while we go.
    auto snapshot = animators_;
    for (auto& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->runsOnRealTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
