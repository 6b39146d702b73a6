// ScrollRect: dragging, inertia and the ends of a scroll view.
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Moves a content rectangle by writing its anchoredPosition, driven by pointer drags, leftover
// speed, a spring or a normalized position. ViewBounds and ContentBounds express both rectangles
// in the view's local space, and CalculateOffset compares them to find the correction that closes
// a gap at an end. OnBeginDrag stores the starting points OnDrag measures from; LateUpdate glides
// or springs when no drag is on, samples the speed during one, then reports a changed position.
// OnEnable registers a due source that asks for frames while the content still has to move.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past its end moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches viewSize but never reaches it: a pull of 100 in a view of 200 gives about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring toward `target` (it does not overshoot).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target, as a high initial speed can make it; the value then
    // stops exactly there.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* v = viewRect();
    if (!content || !v) return {};
    std::array<Vector3, 4> corners;
    content->GetWorldCorners(corners);
    // GetWorldCorners placed the content's ancestors, but the viewport need not be one of them.
    v->UpdatePlacement();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi = -lo;
    for (auto& c : corners) {
        Vector3 p = v->InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds b{lo, hi};
    // With a view 300 high, content 100 high and pivot y 1, the 200 of excess all goes below, so
    // content resting at the top counts as in place and is not pulled away.
    Vector2 excess = ViewBounds().size() - b.size();
    Vector2 pivot = content->pivot;
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    // Tests where the content would be after moving by delta. With a view of 0 to 100 and content
    // from -50 to 150, a delta of 70 puts the left end at 20, so the offset is -20.
    Vector2 lo = c.min + delta, hi = c.max + delta;
    if (horizontal) {
        if (lo.x > view.min.x)
            offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x)
            offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < view.max.y)
            offset.y = view.max.y - hi.y;
        else if (lo.y > view.min.y)
            offset.y = view.min.y - lo.y;
    }
    return offset;
}

Vector2 ScrollRect::LocalPointInView(Vector2 screen) const {
    RectTransform* v = viewRect();
    if (!v) return {};
    v->UpdatePlacement();
    Vector3 p = v->InverseTransformPoint(Canvas::ScreenToWorld(screen));
    return {p.x, p.y};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    // An axis that is switched off keeps the content's present position.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = c.size().x - view.size().x;
    // Nothing is hidden, so there is no range to divide by and the result is just one end or the
    // other.
    if (hidden <= 0) return view.min.x > c.min.x ? 1.0f : 0.0f;
    return (view.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = c.size().y - view.size().y;
    if (hidden <= 0) return view.min.y > c.min.y ? 1.0f : 0.0f;
    return (view.min.y - c.min.y) / hidden;
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content || std::isnan(value)) return;
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
    // Where the content's lower edge has to be. With a view of 0 to 100 and content from -50 to
    // 150, 100 is hidden; a value of 1 wants -100, so the content moves by -50. The value is not
    // clamped, so one outside 0 to 1 goes past the ends.
    float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 pos = content->anchoredPosition;
    float next = Axis(pos, axis) + wantedMin - Axis(c.min, axis);
    // Differences of 0.01 or less are ignored and leave the speed alone; a real jump stops motion
    // on this axis only.
    if (std::fabs(Axis(pos, axis) - next) > 0.01f) {
        Axis(pos, axis) = next;
        content->anchoredPosition = pos;
        Axis(velocity_, axis) = 0;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // Returning here leaves dragging_ false, so the OnDrag and OnEndDrag calls that follow do
    // nothing.
    if (!isActiveAndEnabled() || !content) return;
    // From where the press began, so the content follows the whole movement of the pointer.
    pointerStartLocal_ = LocalPointInView(e.pressPosition);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local = LocalPointInView(e.position);
    // Measured from the start of the drag rather than added up per event, so corrections at the
    // ends do not build up and the content returns when the pointer does.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset works from where the content is now, so the wanted position is passed as a
    // difference from it.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        // The offset has put the content exactly at its end; this gives part of the pull back. An
        // offset of -20 in a view of 100 leaves it about 9.9 past the end.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnEnable() {
    // Gliding on or springing back is work for the coming frames.
    Ref<ScrollRect> self(this);
    // Captures a Ref instead of the raw pointer, so the callback can test whether the scroll view
    // still exists.
    dueSource_ = Engine::current().AddDueSource([self] {
        bool moving = self && self->content && !self->dragging_ &&
                      (self->velocity_ != Vector2{} || self->CalculateOffset({}) != Vector2{});
        return moving ? 0.0 : Engine::kNothingDue;
    });
}

void ScrollRect::OnDisable() {
    Engine::current().RemoveSystem(dueSource_);
    dueSource_ = 0;
    // A drag cut off here stays ended: later drag events are ignored until a new OnBeginDrag.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 pos = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float& p = Axis(pos, axis);
                // The spring's target is the position that closes the gap, worked out anew each
                // frame.
                p = SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second keeps about 0.367 of the speed, and two such steps keep 0.135.
                v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                // The decay alone would never reach zero; cutting it off below 1 unit per second
                // lets the due source go quiet.
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // The position on this axis is held anyway, and leftover speed would keep the due source
        // asking for frames.
        if (!horizontal) velocity_.x = 0;
        if (!vertical) velocity_.y = 0;
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition);
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 measured = (content->anchoredPosition - prevPosition_) / dt;
        // Blends in the measured speed to smooth out uneven frames: at dt 0.02 a fifth of the
        // difference is taken, so 0 moves to 100 when 500 is measured. The cap keeps a long frame
        // from overshooting.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // Updated whether or not a drag is on, so the first sample of a drag covers a single frame's
    // movement.
    prevPosition_ = content->anchoredPosition;
    Vector2 n = normalizedPosition();
    // Comparing once a frame catches changes from any source, including code that writes the
    // content's position directly.
    if (n != prevNormalized_) {
        prevNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

}  // namespace engine
