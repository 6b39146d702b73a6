// Canvas: canvas size at the reference resolution and its placement over the camera.
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"

namespace engine {

namespace {
// Fits UI canvases to the screen and lays them over the camera's view in world space. The screen's
// aspect gives the canvas size, the camera's half-height turns that into a world scale, and
// PlaceInWorld writes both to the rectangle of an outermost canvas. Sorting is worked out
// separately by climbing the parents. This half-height stands in for a missing camera in both
// WorldScale and ScreenToWorld, which keeps drawing and pointer positions in step.
constexpr float kDefaultHalfHeight = 5;

float ScreenAspect() {
    int w = Screen::width(), h = Screen::height();
    if (w <= 0 || h <= 0) return Canvas::kReferenceWidth / Canvas::kReferenceHeight;
    return static_cast<float>(w) / static_cast<float>(h);
}
}  // namespace

Vector2 Canvas::CanvasSize() {
    float aspect = ScreenAspect();
    // The canvas never falls below the reference size on either axis: a 2560 x 1080 screen gives
    // 2560 x 1080, while 1024 x 768 gives 1920 x 1440.
    if (aspect >= kReferenceWidth / kReferenceHeight) return {kReferenceHeight * aspect, kReferenceHeight};
    return {kReferenceWidth, kReferenceWidth / aspect};
}

float Canvas::WorldScale(const Camera* camera) {
    float halfHeight = camera ? camera->orthographicSize : kDefaultHalfHeight;
    // With half-height 5 and a canvas 1080 high, one canvas unit is 10 / 1080, about 0.0093 world
    // units.
    return 2 * halfHeight / CanvasSize().y;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) {
    if (Camera* cam = UiService::MainCamera()) return cam->ScreenToWorldPoint(Vector3(screen));
    float w = static_cast<float>(std::max(1, Screen::width()));
    float h = static_cast<float>(std::max(1, Screen::height()));
    float half = kDefaultHalfHeight;
    // Maps pixels to -1..1 and then to the view: on a 1920 x 1080 screen the right edge lands at x
    // = 8.89 and the top at y = 5.
    return {(screen.x / w * 2 - 1) * half * (w / h), (screen.y / h * 2 - 1) * half, 0};
}

bool Canvas::isRootCanvas() const {
    if (overrideSorting) return true;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    int order = sortingOrder;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) {
            // Each enabled canvas further up replaces the order found so far, until one overrides
            // sorting. With orders 3, 7 and 2 from the inside out the result is 2, or 7 if the
            // middle one overrides.
            order = c->sortingOrder;
            if (c->overrideSorting) break;
        }
    return order;
}

void Canvas::PlaceInWorld() { PlaceInWorld(UiService::MainCamera()); }

void Canvas::PlaceInWorld(const Camera* camera) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    // A canvas whose parent has a RectTransform is left alone, as it belongs to that parent's
    // layout.
    if (!rt || (gameObject().parent() && dynamic_cast<RectTransform*>(&gameObject().parent()->transform()))) return;
    Vector2 size = CanvasSize();
    float scale = WorldScale(camera);
    Vector3 center = camera ? camera->transform().position() : Vector3{};
    rt->sizeDelta = size;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->SetPosition({center.x, center.y, 0});
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Divides out the parent's scale so the world scale comes out right: under a parent scaled by
    // 2 the local scale is halved. A zero parent scale leaves the value undivided.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    rt->localScale = {div(scale, parentScale.x), div(scale, parentScale.y), 1};
    rt->localEulerAngles = {};
    // Must follow SetPosition, which settles the local position copied here, and come before
    // PlaceInParent.
    rt->anchoredPosition = {rt->localPosition.x, rt->localPosition.y};
    rt->PlaceInParent();
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : service<UiService>().LiveCanvases())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    // A stable sort, so canvases with equal orders stay in the sequence LiveCanvases gave them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::ForceRebuildAll(); }

void Canvas::Awake() {
    // Comes first because PlaceInWorld does nothing without a RectTransform.
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
    UiService::Ensure().Register(*this);
    PlaceInWorld();
}

}  // namespace engine
