// The animator system: steps every enabled animator after LateUpdate, in order.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Animator;

// Steps every enabled animator once a frame, after LateUpdate, in the order they were enabled; the
// engine counts a frame due while one of them still moves.
class AnimatorSystem : public Service {
public:
    AnimatorSystem();
    void Add(Animator& a);
    void Remove(Animator& a);

private:
    void Step();
    // 0 while an enabled animator still moves.
    double SecondsUntilDue() const;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
