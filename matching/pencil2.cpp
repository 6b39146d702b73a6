// Pencil scales and the choice of the current pencil.
#include "matching/pencil2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/find.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "matching/game_manager2.h"

namespace {

// Eases pencils between the two scales held by GameManager2 and records the picked pencil there. A
// click gives the new and the previous pencil a target scale, and each one's Update then moves it
// there on its own. The slot below shares one engine lookup among all pencils.
struct Pencil2Shared : engine::Service {
    engine::Ref<GameManager2> gameManager;
};

}  // namespace

GameManager2* Pencil2::gameManager() {
    auto& shared = engine::service<Pencil2Shared>().gameManager;
    if (!shared) shared = engine::FindObjectOfType<GameManager2>();
    return shared.get();
}

// For 1.2 the allowed gap is about 0.0000012. The second bound takes over near zero, where the
// relative one shrinks to nothing.
bool Pencil2::Approximately(float a, float b) {
    const float epsilon = std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8);
}

void Pencil2::SetUp() {
    if (setUp_) return;
    // Set before the lookup, so a missing engine is reported once per pencil and not tried again.
    setUp_ = true;
    GameManager2* gm = gameManager();
    if (!gm) {
        engine::Debug::LogWarning("Pencil2 '" + gameObject().name + "': no matching engine in the scene");
        return;
    }
    // A zero vector counts as not set, so scales given beforehand are kept and otherwise the first
    // pencil decides for all. The default comes first because the active scale is derived from it:
    // 1 becomes 1.2.
    if (gm->pencilDefaultScale == engine::Vector3{}) gm->pencilDefaultScale = transform().localScale;
    if (gm->pencilActiveScale == engine::Vector3{}) gm->pencilActiveScale = gm->pencilDefaultScale * 1.2f;
}

void Pencil2::Update() {
    if (!runScale) return;
    // At speed 25 a 0.016 s frame covers 0.4 of the remaining gap. Only x and y move; z keeps the
    // value ScaleTowards read.
    float t = engine::Mathf::Clamp01(scaleSpeed * engine::Time::smoothDeltaTime());
    tempScale.x += (targetScale.x - tempScale.x) * t;
    tempScale.y += (targetScale.y - tempScale.y) * t;
    transform().localScale = tempScale;
    if (Approximately(tempScale.x, targetScale.x) && Approximately(tempScale.y, targetScale.y)) runScale = false;
}

void Pencil2::ScaleTowards(engine::Vector3 target) {
    targetScale = target;
    // Starting from the present scale lets a change of target halfway continue without a jump.
    tempScale = transform().localScale;
    runScale = true;
}

void Pencil2::SetScaleToActive() {
    if (GameManager2* gm = gameManager()) ScaleTowards(gm->pencilActiveScale);
}

void Pencil2::SetScaleToDefault() {
    if (GameManager2* gm = gameManager()) ScaleTowards(gm->pencilDefaultScale);
}

void Pencil2::OnPencilClick(Pencil2* pencil) {
    if (!pencil) return;
    pencil->SetScaleToActive();
    GameManager2* gm = gameManager();
    if (!gm) return;
    gm->currentPencil = pencil;
    // Clicking the current pencil again must not shrink it, hence the comparison.
    if (gm->previousPencil && gm->previousPencil.get() != pencil) gm->previousPencil->SetScaleToDefault();
    gm->previousPencil = pencil;
}
