// RectTransform: anchors, pivot and size to a rectangle and a world placement.
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Turns anchors, pivot, anchored position and size delta into a local rectangle and a local
// position. Rectangles are computed on demand, by recursion up through the parents, while
// positions are stored and settled by a placement pass. That pass runs from the topmost rectangle
// down, deciding at each level whether anchoredPosition or localPosition leads and deriving the
// other from it. Under a missing parent or a plain transform the anchors add nothing and the
// reference point is the origin.
const RectTransform* ParentRect(const Transform& t) {
    Transform* p = t.parent();
    return p ? dynamic_cast<const RectTransform*>(p) : nullptr;
}

}  // namespace

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner and keeps the upper-right one in place. With pivot 0.5, size 100 and
// position 0, setting -30 gives shift 20, size 80 and position 10, so the far edge stays at 50.
void RectTransform::set_offsetMin(Vector2 value) {
    Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Vector2{shift.x * (1 - pivot.x), shift.y * (1 - pivot.y)};
}

void RectTransform::set_offsetMax(Vector2 value) {
    Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Vector2{shift.x * pivot.x, shift.y * pivot.y};
}

Rect RectTransform::rect() const {
    const RectTransform* p = ParentRect(*this);
    if (!p) return RectIn(nullptr);
    Rect pr = p->rect();
    return RectIn(&pr);
}

const Rect* RectTransform::KeptClear(const Rect* parentRect, Rect& kept) const {
    const SafeMargins m = Screen::safeMargins();
    if (!parentRect || m == SafeMargins{} || Screen::width() <= 0 || Screen::height() <= 0) return parentRect;
    // Up to the root canvas, every rectangle between must cover the screen on an axis for the
    // margins to count on it (a panel of its own size is kept clear as a whole, not its contents).
    bool acrossX = anchorMin.x == anchorMax.x, acrossY = anchorMin.y == anchorMax.y;
    const RectTransform* p = ParentRect(*this);
    for (; p && ParentRect(*p); p = ParentRect(*p)) {
        acrossX = acrossX && p->anchorMin.x == 0 && p->anchorMax.x == 1 && p->sizeDelta.x == 0 && p->anchoredPosition.x == 0;
        acrossY = acrossY && p->anchorMin.y == 0 && p->anchorMax.y == 1 && p->sizeDelta.y == 0 && p->anchoredPosition.y == 0;
    }
    // The loop leaves p at the topmost rectangle, whose own anchors are not tested.
    const Canvas* canvas = p ? p->gameObject().GetComponent<Canvas>() : nullptr;
    if ((!acrossX && !acrossY) || !canvas || !canvas->isRootCanvas()) return parentRect;
    kept = *parentRect;
    const Vector2 canvasSize = Canvas::CanvasSize();
    if (acrossX) {
        // Margins are scaled from screen pixels: with 1080 canvas units over 2160 pixels, a left
        // margin of 100 becomes 50 units. This axis has equal anchors, so the inset moves the
        // anchor point but cannot change the size RectIn computes.
        const float perPixel = canvasSize.x / static_cast<float>(Screen::width());
        kept.x += m.left * perPixel;
        kept.width -= (m.left + m.right) * perPixel;
    }
    if (acrossY) {
        const float perPixel = canvasSize.y / static_cast<float>(Screen::height());
        kept.y += m.bottom * perPixel;
        kept.height -= (m.top + m.bottom) * perPixel;
    }
    return &kept;
}

Rect RectTransform::RectIn(const Rect* parentRect) const {
    Rect kept;
    parentRect = KeptClear(parentRect, kept);
    Vector2 size = sizeDelta;
    if (parentRect) {
        size.x += parentRect->width * (anchorMax.x - anchorMin.x);
        size.y += parentRect->height * (anchorMax.y - anchorMin.y);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect* parentRect) const {
    if (!parentRect) return {};
    const Rect& pr = *parentRect;
    // The reference lies at the pivot's fraction of the anchor span: anchors 0 to 0.5 with pivot
    // 0.5 give a quarter of the parent's width.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::PlaceInParent() {
    const RectTransform* p = ParentRect(*this);
    if (!p) return PlaceInParent(nullptr);
    Rect pr = p->rect();
    PlaceInParent(&pr);
}

void RectTransform::PlaceInParent(const Rect* parentRect) {
    Rect kept;
    parentRect = KeptClear(parentRect, kept);
    Vector2 reference = AnchorReference(parentRect);
    Vector2 local{localPosition.x, localPosition.y};
    // On the first placement localPosition leads only if anchoredPosition is still zero and the
    // local position is neither zero nor already the reference. Later it leads only if it alone
    // has changed. If neither changed, localPosition is derived again, which is how a child
    // follows a resized parent.
    bool fromLocal;
    if (!placed_)
        fromLocal = anchoredPosition == Vector2{} && local != Vector2{} && local != reference;
    else
        fromLocal = anchoredPosition == lastAnchored_ && local != lastLocal_;
    if (fromLocal) {
        anchoredPosition = local - reference;
    } else {
        localPosition.x = reference.x + anchoredPosition.x;
        localPosition.y = reference.y + anchoredPosition.y;
    }
    placed_ = true;
    lastAnchored_ = anchoredPosition;
    lastLocal_ = {localPosition.x, localPosition.y};
    lastReference_ = reference;
}

void RectTransform::UpdatePlacement() const {
    std::vector<RectTransform*> chain;
    for (Transform* t = const_cast<RectTransform*>(this); t; t = t->parent()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt) break;
        chain.push_back(rt);
    }
    // The top of the chain may be a canvas, which is placed by the camera rather than by anchors.
    if (Canvas* canvas = chain.back()->GetComponent<Canvas>()) canvas->PlaceInWorld();
    // Parents go first because KeptClear reads their anchoredPosition, which their own placement
    // may just have taken from localPosition.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->PlaceInParent();
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& out) const {
    Rect r = rect();
    out = {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& out) const {
    // Must precede the matrix, since placement may rewrite localPosition here and in the
    // ancestors.
    UpdatePlacement();
    GetLocalCorners(out);
    Affine2D m = localToWorldMatrix();
    for (auto& c : out) c = m.Apply(c);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = InverseTransformPoint(Vector3(world));
    return rect().Contains({local.x, local.y});
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

// Inverts the size sum in RectIn: for 500 in a parent 800 wide with anchors 0 to 1, sizeDelta
// becomes -300. The anchored position stays, so the rectangle grows around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const RectTransform* p = ParentRect(*this);
    Rect pr = p ? p->rect() : Rect{};
    if (horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    // A plain transform as source leaves the anchors and size as they were. The record of the last
    // placement is not copied, so the next one compares the new values with this object's own
    // history.
    if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = o->anchorMin;
        anchorMax = o->anchorMax;
        pivot = o->pivot;
        anchoredPosition = o->anchoredPosition;
        sizeDelta = o->sizeDelta;
    }
}

}  // namespace engine
