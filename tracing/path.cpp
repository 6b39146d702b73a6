// A stroke: markers, start collider, fill and drain sequences.
#include "tracing/path.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "tracing/common_util.h"

namespace TracingPackage {

namespace {
// Drives one stroke's fill, markers and start collider, looking the parts up by tag or child name
// at each call, so work on a missing part is skipped. Two coroutines write the same fill amount,
// one raising it to 1 and one draining it to 0; Reset stops both before it starts the drain.
constexpr float kFillStep = 0.02f;
}

Path::Path() {
    (void)autoFill;
    // StartCoroutine finds the two sequences by these strings, so they must match the names used
    // in AutoFill and Reset.
    ExposeRoutine("AutoFillSequence", [this] { return AutoFillSequence(); });
    ExposeRoutine("ReleaseSequence", [this] { return ReleaseSequence(); });
}

engine::Image* Path::FillImage() const {
    engine::GameObject* fill = CommonUtil::FindChildByTag(&gameObject(), "Fill");
    return fill ? fill->GetComponent<engine::Image>() : nullptr;
}

void Path::AutoFill() { StartCoroutine("AutoFillSequence"); }

void Path::Reset() {
    SetNumbersVisibility(true);
    completed = false;
    // A stroke still filling itself when it is reset would hold the drain at a standstill.
    StopAllCoroutines();
    StartCoroutine("ReleaseSequence");
}

engine::Routine Path::AutoFillSequence() {
    engine::Ref<engine::Image> image = FillImage();
    // From empty this takes about fifty steps of 0.02. The reference is tested again after each
    // wait, since the image can be destroyed while the routine is suspended.
    while (image && image->fillAmount() < 1) {
        image->set_fillAmount(image->fillAmount() + kFillStep);
        co_await engine::WaitForSeconds{0.001f};
    }
}

engine::Routine Path::ReleaseSequence() {
    engine::Ref<engine::Image> image = FillImage();
    if (!image) co_return;
    const float from = image->fillAmount();
    float left = kDrainSeconds;
    while (image && image->fillAmount() > 0) {
        co_await engine::WaitForSeconds{0.001f};
        if (!image) break;
        left -= engine::Time::deltaTime();
        // The fill is computed from the starting value, not from the last one, so the drain is
        // linear: from 0.8, one second leaves 1.5 s and 0.8 * 1.5 / 2.5 = 0.48. Once the time is
        // spent it is set to exactly 0, which ends the loop.
        image->set_fillAmount(left > 0 ? from * left / kDrainSeconds : 0);
    }
}

void Path::SetNumbersStatus(bool status) {
    engine::Transform* numbers = transform().Find("Numbers");
    if (!numbers) return;
    for (engine::GameObject* marker : CommonUtil::FindChildrenByTag(&numbers->gameObject(), "Number")) {
        SetStartCollider(status);
        if (auto* animator = marker->GetComponent<engine::Animator>()) animator->SetBool("Select", status);
        // An image on the marker itself wins over one in its children.
        engine::Image* image = marker->GetComponent<engine::Image>();
        if (!image) image = marker->GetComponentInChildren<engine::Image>(true);
        if (image) image->color = status ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.3f};
    }
}

void Path::SetNumbersVisibility(bool visible) {
    engine::Transform* numbers = transform().Find("Numbers");
    if (!numbers) return;
    for (engine::GameObject* marker : CommonUtil::FindChildrenByTag(&numbers->gameObject(), "Number"))
        marker->SetActive(visible);
}

void Path::EnableStartCollider() { SetStartCollider(true); }
void Path::DisableStartCollider() { SetStartCollider(false); }

void Path::SetStartCollider(bool enabled) {
    engine::Transform* start = transform().Find("Start");
    if (!start) return;
    if (auto* collider = start->gameObject().GetComponent<engine::Collider2D>()) collider->set_enabled(enabled);
}

}  // namespace TracingPackage
