// RectTransform: a transform laid out inside its parent's rectangle, in canvas units.
#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/rect.h"

namespace engine {

// A transform laid out inside its parent's rectangle by anchors, a pivot, an anchored position and
// a size delta, in canvas units.
//
// Both anchoredPosition and the plain localPosition may be written by code. The two are reconciled
// whenever the rectangle is placed (GetWorldCorners, raycasts, drawing, layout passes): whichever
// changed since the last placement wins, anchoredPosition first.
class RectTransform : public Transform {
public:
    RectTransform* AsRectTransform() final { return this; }
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 value);
    void set_offsetMax(Vector2 value);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world units.
    void GetWorldCorners(std::array<Vector3, 4>& out) const;
    // The same in the local space of this rectangle.
    void GetLocalCorners(std::array<Vector3, 4>& out) const;

    // Fill the parent: anchors 0..1 and no offsets.
    void Stretch();
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // Reconciles this rectangle and its ancestors with their anchors.
    void UpdatePlacement() const;
    // Reconciles this one only; the parent must already be placed.
    void PlaceInParent();
    // The same two with the parent's rectangle already known (none: the parent is no rectangle).
    Rect RectIn(const Rect* parentRect) const;
    void PlaceInParent(const Rect* parentRect);

    // Whether the point (world units) lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    void CopyPlacementFrom(const Transform& other) override;

private:
    Vector2 AnchorReference(const Rect* parentRect) const;
    // The rectangle this is anchored in: the parent's, but what is anchored in the whole screen (a
    // root canvas, or rectangles stretched over it) keeps clear of the screen's safe margins on each
    // axis it does not stretch across (a background still fills the screen). Returns `parentRect`
    // or `&kept`.
    const Rect* KeptClear(const Rect* parentRect, Rect& kept) const;

    bool placed_ = false;
    Vector2 lastAnchored_;
    Vector2 lastLocal_;
    Vector2 lastReference_;
};

}  // namespace engine
