// ScrollRect: a view onto a larger content rectangle that the pointer drags.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// A view onto a larger content rectangle that the pointer drags. After a release the content keeps
// its speed and slows down (inertia); past its ends it springs back (Elastic), stops (Clamped) or
// goes on (Unrestricted). Positions and velocity are in canvas units (the viewport's local units).
// The drag events also reach every other handler on the same object, and the listeners of
// onBeginDrag / onDrag / onEndDrag.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed kept after one second

    Event<Vector2> onValueChanged;  // normalized position
    Event<PointerEventData&> onBeginDrag;
    Event<PointerEventData&> onDrag;
    Event<PointerEventData&> onEndDrag;

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 LocalPointInView(Vector2 screen) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Vector2 prevNormalized_{-1, -1};
    std::uint64_t dueSource_ = 0;
};

}  // namespace engine
