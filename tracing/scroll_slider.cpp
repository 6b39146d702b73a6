// The album's page scroller.
#include "tracing/scroll_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/instance_slot.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "tracing/common_util.h"
#include "tracing/group.h"

namespace {

// Moves a row of pages so that one of them fills the view. Keys, swipes and outside callers change
// currentGroupIndex, and GoToCurrentGroup then updates buttons, pointer and far pages, works out
// the target position and starts a glide. Update carries the glide on through SnapToGroup until it
// is near enough. Init must run first, as it collects the pages and pointers the other methods
// index into. The current pointer has to be dimmed before the index changes, because dimming goes
// by that index.
constexpr float kSwipeSpeed = 350;    // canvas units a second: faster than this steps a page
constexpr float kFirstGlideSpeed = 256;  // the opening glide arrives within a frame or two
constexpr float kArrived = 5;          // canvas units from the target: the glide ends

// Without a camera this is 0, the same as the initial ratio, so Update sizes nothing until a
// camera appears.
float CameraAspect() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->aspect() : 0;
}

// A layout rectangle is placed first, or its position could still be the one from before the last
// layout change.
engine::Vector3 PlacedPosition(const engine::Transform& t) {
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) rect->UpdatePlacement();
    return t.position();
}

}  // namespace

ScrollSlider* ScrollSlider::instance() { return app::InstanceOf<ScrollSlider>().get(); }

void ScrollSlider::Awake() {
    auto& live = app::InstanceOf<ScrollSlider>();
    if (!live) live = this;
}

void ScrollSlider::Update() {
    const float aspect = CameraAspect();
    // A changed screen shape changes the visible area, from which cells and gaps are sized.
    if (aspect != initialAspectRatio) {
        CalculateGridLayoutsValues();
        initialAspectRatio = aspect;
    }
    if (isLerping) SnapToGroup();
    HandleInput();
}

void ScrollSlider::Init() {
    pointers.clear();
    for (auto* go : CommonUtil::FindSceneObjectsOfTag("Pointer")) pointers.emplace_back(*go);
    groups.clear();
    for (auto* go : CommonUtil::FindSceneObjectsOfTag("Group")) groups.emplace_back(*go);
    scrollRect = GetComponent<engine::ScrollRect>();
    sliderRect = GetComponent<engine::RectTransform>();
    initialAspectRatio = CameraAspect();
    // Needs sliderRect from above, and must precede GoToCurrentGroup, which measures page
    // positions from this layout.
    CalculateGridLayoutsValues();
    isLerping = true;
    if (groups.empty()) engine::Debug::LogWarning("No groups found");
    SnapToGroup();
    GoToCurrentGroup();
    // Set last, since GoToCurrentGroup puts the speed back to lerpSpeed. At 60 frames a second 256
    // gives a share above 4, cut to 1: the content arrives in one step.
    tempLerpSpeed = kFirstGlideSpeed;
}

void ScrollSlider::HandleInput() {
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
        NextGroup();
    else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        PreviousGroup();
}

void ScrollSlider::NextGroup() {
    if (groups.empty()) return;
    // On the last of 5 pages the index goes from 4 to 0 with `loop`. Without it the index stays,
    // and the call below only glides back to the same page.
    if (currentGroupIndex + 1 < pages()) {
        DisableCurrentPointer();
        ++currentGroupIndex;
    } else if (loop) {
        DisableCurrentPointer();
        currentGroupIndex = 0;
    }
    GoToCurrentGroup();
}

void ScrollSlider::PreviousGroup() {
    if (groups.empty()) return;
    if (currentGroupIndex - 1 >= 0) {
        DisableCurrentPointer();
        --currentGroupIndex;
    } else if (loop) {
        DisableCurrentPointer();
        currentGroupIndex = pages() - 1;
    }
    GoToCurrentGroup();
}

void ScrollSlider::GoToCurrentGroup() {
    if (groups.empty()) return;
    tempLerpSpeed = lerpSpeed;
    DisableFarGroups(currentGroupIndex);

    // The step buttons go off at both ends even with `loop` set; arrow keys and swipes still wrap.
    if (pages() < 2) {
        DisablePreviousButton();
        DisableNextButton();
    } else if (currentGroupIndex == 0) {
        DisablePreviousButton();
        EnableNextButton();
    } else {
        EnablePreviousButton();
        if (currentGroupIndex == pages() - 1)
            DisableNextButton();
        else
            EnableNextButton();
    }

    if (currentGroupText) currentGroupText->text = std::to_string(currentGroupIndex + 1) + "/" + std::to_string(pages());
    // Leftover swipe speed would otherwise keep moving the content against the glide.
    if (scrollRect) scrollRect->StopMovement();

    // Set from outside (the opening page, a pointer): an index off the list keeps the old target.
    // The pages are placed first, once for the glide: placing them every frame of it cost a slow
    // phone a third of its frames.
    engine::LayoutRebuilder::ForceRebuildAll();
    if (currentGroupIndex >= 0 && currentGroupIndex < pages() && groups[currentGroupIndex])
        groupAnchoredPosition = CalcualteGroupAnchoredPosition(*groups[currentGroupIndex]);
    // The glide starts from where the content is now, for example where a drag left it.
    if (scrollContent) tempAnchoredPostion = {scrollContent->anchoredPosition.x, scrollContent->anchoredPosition.y, 0};

    EnableCurrentPointer();
    isLerping = true;

    // Sent last, when index, target and buttons are already up to date. It also goes out when the
    // page stayed the same.
    if (callBackHolder && !changeGroupCallBack.empty())
        callBackHolder->SendMessage(changeGroupCallBack, currentGroupIndex);
}

engine::Vector3 ScrollSlider::CalcualteGroupAnchoredPosition(const engine::GameObject& group) const {
    if (!scrollContent || !scrollRect) return {};
    const engine::Transform& view = scrollRect->transform();
    const engine::Vector3 content = view.InverseTransformPoint(PlacedPosition(*scrollContent));
    const engine::Vector3 page = view.InverseTransformPoint(PlacedPosition(group.transform()));
    const float halfWidth = sliderRect ? sliderRect->rect().width / 2 : 0;
    // Both points are in the view's space, so scrolling shifts them alike and cancels out. In a
    // view 800 wide, content at -400 and a page centre at 1040 give -400 - 1040 + 400 = -1040;
    // scrolled by -100, -500 and 940 give the same.
    return {content.x - page.x + halfWidth, content.y - page.y, 0};
}

void ScrollSlider::SnapToGroup() {
    if (groups.empty()) return;
    // Each frame covers a share of the remaining way: speed 8 at 60 frames a second is about 0.13.
    // The clamp keeps a slow frame from overshooting.
    const float t = std::clamp(tempLerpSpeed * engine::Time::smoothDeltaTime(), 0.0f, 1.0f);
    tempAnchoredPostion.x += (groupAnchoredPosition.x - tempAnchoredPostion.x) * t;
    tempAnchoredPostion.y = 0;
    if (scrollContent) scrollContent->anchoredPosition = {tempAnchoredPostion.x, 0};
    const float dx = tempAnchoredPostion.x - groupAnchoredPosition.x;
    const float dy = tempAnchoredPostion.y - groupAnchoredPosition.y;
    if (std::sqrt(dx * dx + dy * dy) <= kArrived) isLerping = false;
}

// A glide still running would pull the content away from the finger.
void ScrollSlider::OnDragBegin() { isLerping = false; }

void ScrollSlider::OnDragEnd() {
    if (groups.empty()) return;
    const float v = scrollRect ? scrollRect->velocity().x : 0;
    // Content moving left brings the next page in, so a negative speed steps forward: -400 steps,
    // -300 falls through to the nearest page.
    if (v < -kSwipeSpeed) {
        NextGroup();
        return;
    }
    if (v > kSwipeSpeed) {
        PreviousGroup();
        return;
    }
    const float here = PlacedPosition(transform()).x;
    float best = std::numeric_limits<float>::infinity();
    const engine::GameObject* nearest = nullptr;
    for (auto& group : groups) {
        if (!group) continue;
        const float d = std::abs(PlacedPosition(group->transform()).x - here);
        // Strictly smaller, so of two pages equally near the earlier one wins.
        if (d < best) {
            best = d;
            nearest = group.get();
        }
    }
    DisableCurrentPointer();
    // The index comes from the page's own Group, not its place in the list. With no page found it
    // stays, and the content glides back.
    if (nearest)
        if (auto* g = nearest->GetComponent<Group>()) currentGroupIndex = g->Index;
    GoToCurrentGroup();
}

void ScrollSlider::CalculateGridLayoutsValues() {
    if (!sliderRect) return;
    const engine::Rect r = sliderRect->rect();
    if (groupsGridLayout) {
        // A view 800 wide gives, with the default ratios, pages of 800 and gaps of 240.
        groupsGridLayout->spacing = {r.width * groupSpacingRatio, 0};
        groupsGridLayout->cellSize = {r.width * groupWidthRatio, r.height * groupHeightRatio};
    }
    if (pointersGridLayout) {
        const engine::Rect p = pointersGridLayout->GetComponent<engine::RectTransform>()
                                   ? pointersGridLayout->GetComponent<engine::RectTransform>()->rect()
                                   : engine::Rect{};
        pointersGridLayout->spacing = {p.width * pointersSpacingRatio, 0};
        pointersGridLayout->cellSize = {p.width * pointersWidthRatio, p.height * pointersHeightRatio};
    }
}

void ScrollSlider::DisableFarGroups(int groupIndex) {
    if (groupIndex < 0 || groupIndex >= pages()) return;
    for (int k = 0; k < pages(); ++k) {
        // Page 2 of 0 to 4 keeps 1, 2 and 3 active. Neighbours don't wrap: on page 0 the last page
        // is off even with `loop`.
        if (std::abs(k - groupIndex) <= 1)
            CommonUtil::EnableChildern(groups[k].get());
        else
            CommonUtil::DisableChildern(groups[k].get());
    }
}

void ScrollSlider::EnableCurrentPointer() { MarkCurrentPointer(true); }
void ScrollSlider::DisableCurrentPointer() { MarkCurrentPointer(false); }

void ScrollSlider::MarkCurrentPointer(bool current) {
    // Checked against the pointers, not the pages, as the two lists are collected separately and
    // may differ in length.
    if (pointers.empty() || currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(pointers.size())) return;
    auto& pointer = pointers[currentGroupIndex];
    if (!pointer) return;
    auto* image = pointer->GetComponent<engine::Image>();
    if (!image) return;
    image->color.a = current ? 1.0f : 0.3f;
    image->sprite = current ? pointerEnabled : pointerDisabled;
}

void ScrollSlider::SetInteractable(const engine::Ref<engine::GameObject>& button, bool value) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = value;
}
