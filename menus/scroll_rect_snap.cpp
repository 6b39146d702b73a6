// ScrollRectSnap: gliding to pages, swipes and arrows.
#include "menus/scroll_rect_snap.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace {

// Turns drags, swipes and arrow presses into a glide towards one of a row of evenly spaced
// positions. Init builds the positions, the first OnDrag of a drag notes the page it starts from,
// DragEnd picks the target, and Update moves towards it each frame and then raises the events. All
// ways of moving share the targets and the LerpH and LerpV flags, so a new drag stops a running
// glide. The events live in one engine service, shared by all lists, and the tag lets listeners
// tell the lists apart.
struct SnapEvents : engine::Service {
    engine::Event<int, int> endReached;
    engine::Event<int, int, std::string> endReachedWithTag;
};

// Two decimals, halves to the even neighbour (the default rounding mode).
float RoundTwoDecimals(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0); }

bool SameWithin1e6(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b)) + 1e-37f;
}

// The number as the log shows it: shortest form, no trailing zeros.
std::string FloatText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

ScrollRectSnap::ScrollRectSnap() {
    Expose("OnDrag", [this] { OnDrag(); });
    Expose("DragEnd", [this] { DragEnd(); });
    Expose("DraggedOnLeft", [this] { DraggedOnLeft(); });
    Expose("DraggedOnRight", [this] { DraggedOnRight(); });
    Expose("LeftArrowPressed", [this] { LeftArrowPressed(); });
    Expose("RightArrowPressed", [this] { RightArrowPressed(); });
}

engine::Event<int, int>& ScrollRectSnap::OnEndReached() {
    return engine::service<SnapEvents>().endReached;
}
engine::Event<int, int, std::string>& ScrollRectSnap::OnEndReachedWithTag() {
    return engine::service<SnapEvents>().endReachedWithTag;
}

// Can run twice: SnapToSelectedIndex calls it if it comes before Start, and Start then builds the
// same list again. It leaves the target and the glide flags alone, so an early snap survives.
void ScrollRectSnap::Init() {
    scroll = GetComponent<engine::ScrollRect>();
    if (scroll)
        scroll->inertia = true;
    else
        engine::Debug::LogWarning("ScrollRectSnap on '" + name() + "' has no scroll view beside it");

    points.clear();
    if (screens < 2) {
        // No spacing exists between fewer than two pages: one page at the start.
        engine::Debug::LogWarning("ScrollRectSnap on '" + name() + "' needs at least 2 screens; has " +
                                  std::to_string(screens));
        stepSize = 0;
        points.push_back(0);
    } else {
        // Rounded to match the rounded position Update compares with. Four screens give a step of
        // 0.33 and points 0, 0.33, 0.66 and 0.99.
        stepSize = RoundTwoDecimals(1.0f / static_cast<float>(screens - 1));
        for (int i = 0; i < screens; ++i) points.push_back(stepSize * static_cast<float>(i));
    }
    pointsBuilt_ = true;
}

// On a tie the lower index wins: with 0, 0.5 and 1, a position of 0.25 gives 0. An empty list also
// gives 0, so callers must check for that before indexing.
int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int best = 0;
    float bestDistance = 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const float d = std::fabs(array[i] - f);
        if (i == 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void ScrollRectSnap::Update() {
    if (!scroll) return;
    // Capped at 1 so that a long frame lands on the target instead of passing it. At speed 10, a
    // frame of 1/60 s covers a sixth of the remaining way.
    const float t = std::min(1.0f, snapSpeed * engine::Time::deltaTime());
    if (LerpH) {
        const float p = scroll->horizontalNormalizedPosition();
        const float next = p + (targetH - p) * t;
        scroll->set_horizontalNormalizedPosition(next);
        // Each step covers only a share of the rest, so the rounded position decides the end:
        // 0.496 counts as 0.5. The target must itself have at most two decimals to be matched.
        if (SameWithin1e6(RoundTwoDecimals(next), targetH)) {
            // Cleared before the events go out, so a glide started by a listener is not wiped
            // afterwards.
            LerpH = false;
            const int k = FindNearest(next, points);
            const int last = static_cast<int>(points.size()) - 1;
            // The last page is tested first, so a list with a single page reports 1, not -1.
            const int position = k == last ? 1 : (k != 0 ? 0 : -1);
            const int page = position == -1 ? 0 : k;
            if (!OnEndReached().empty()) OnEndReached().Invoke(position, page);
            if (!OnEndReachedWithTag().empty()) OnEndReachedWithTag().Invoke(position, page, controllTag);
        }
    }
    if (LerpV) {
        const float p = scroll->verticalNormalizedPosition();
        const float next = p + (targetV - p) * t;
        scroll->set_verticalNormalizedPosition(next);
        if (SameWithin1e6(next, targetV)) LerpV = false;
    }
}

void ScrollRectSnap::OnDrag() {
    // Only the first call of a drag notes the page; otherwise the start would follow the finger
    // and a swipe could not be measured from it.
    if (dragInit) {
        if (!scroll) scroll = GetComponent<engine::ScrollRect>();
        if (scroll) dragStartNearest = FindNearest(scroll->horizontalNormalizedPosition(), points);
        dragInit = false;
    }
    LerpH = false;
    LerpV = false;
}

void ScrollRectSnap::DragEnd() {
    if (!scroll || points.empty()) {
        dragInit = true;
        return;
    }
    int k = FindNearest(scroll->horizontalNormalizedPosition(), points);
    const engine::Vector2 v = scroll->velocity();
    // A swipe counts only while the start page is still the nearest; a drag that got further keeps
    // the page it reached. Squares are compared to avoid a root: 500 becomes 250000.
    if (k == dragStartNearest && v.sqrMagnitude() > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        if (v.x < 0)
            k = dragStartNearest + 1;
        else if (v.x > 1)
            k = dragStartNearest - 1;
    }
    // A swipe beyond either end stays on the end page: with three pages, index 3 becomes 2.
    k = std::clamp(k, 0, static_cast<int>(points.size()) - 1);
    if (scroll->horizontal && snapInH) {
        targetH = points[k];
        LerpH = true;
    }
    const float vertical = scroll->verticalNormalizedPosition();
    if (scroll->vertical && snapInV && vertical > 0 && vertical < 1) {
        targetV = points[k];
        LerpV = true;
    }
    dragInit = true;
}

void ScrollRectSnap::DraggedOnLeft() { StepPage(+1); }
void ScrollRectSnap::DraggedOnRight() { StepPage(-1); }

void ScrollRectSnap::StepPage(int delta) {
    // Notes the nearest page and stops any glide, so the step counts from where the view is now. A
    // second press at 0.2, on the way from 0 to 0.5, aims at 0.5 again.
    OnDrag();
    if (!scroll || points.empty()) {
        dragInit = true;
        return;
    }
    const int target = std::clamp(dragStartNearest + delta, 0, static_cast<int>(points.size()) - 1);
    const float h = scroll->horizontalNormalizedPosition();
    // The small margin lets rounding errors at the ends through, while a view pulled well past an
    // end is not stepped.
    if (scroll->horizontal && snapInH && h > -0.001f && h < 1.001f) {
        targetH = points[target];
        LerpH = true;
    }
    const float vertical = scroll->verticalNormalizedPosition();
    if (scroll->vertical && snapInV && vertical > 0 && vertical < 1) {
        targetV = points[target];
        LerpV = true;
    }
    dragInit = true;
}

void ScrollRectSnap::LeftArrowPressed() {
    // The drag methods are named after the finger: dragging right brings back the previous page,
    // which is what the left arrow asks for.
    if (auto* list = GetComponentInChildren<ScrollRectSnap>()) list->DraggedOnRight();
}

void ScrollRectSnap::RightArrowPressed() {
    if (auto* list = GetComponentInChildren<ScrollRectSnap>()) list->DraggedOnLeft();
}

// Takes a normalized position, not a page number: the second of three pages is 0.5.
void ScrollRectSnap::SnapToSelectedIndex(float index) {
    engine::Debug::Log(FloatText(index));
    if (!pointsBuilt_) Init();
    targetH = index;
    LerpV = false;
    LerpH = true;
    dragInit = true;
    engine::Debug::Log(FloatText(index));
}
