// SceneQuery: objects by name or picture and where they are on screen.
#include "engine/platform/script/scene_query.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"
#include "engine/ui/ui_walk.h"

namespace engine::SceneQuery {

namespace {

// Finds objects by name or picture and works out where they, and the parts of them a press can
// reach, lie on screen. TouchAreaOf does the most: it walks the canvases in world units, uses
// ReachesThrough and TakesPress to leave out graphics claimed by inner controls, and merges the
// rest in pixels through OnScreen and Grow. The position helpers share WorldToScreen, so they
// agree on the camera or the default view. Nothing is cached between calls, so answers follow the
// scene as it stands.
bool Shows(const SpritePtr& sprite, const std::string& name) {
    return sprite && (sprite->name == name || sprite->texture == name);
}

// Handling a single one of these is enough for TakesPress to treat an object as a control.
constexpr PointerEventType kPressKinds[] = {PointerEventType::PointerDown, PointerEventType::PointerUp,
                                           PointerEventType::PointerClick, PointerEventType::InitializePotentialDrag,
                                           PointerEventType::BeginDrag, PointerEventType::Drag};

// Grows `box` to hold `r`; an empty box takes `r` as it is.
void Grow(std::optional<Rect>& box, const Rect& r) {
    if (!box) {
        box = r;
        return;
    }
    box = Rect::MinMax({std::min(box->x, r.x), std::min(box->y, r.y)}, {std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax())});
}

Rect Intersection(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)}, hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    // Rectangles that do not meet give size zero instead of a negative one: x ranges 0 to 10 and
    // 20 to 30 give lo 20 and hi 10, so the width is 20 - 20 = 0.
    return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// A world rectangle's corners seen on screen, as the screen rectangle around them.
Rect OnScreen(const Rect& world) {
    std::optional<Rect> box;
    // All four corners are needed because a rotated view can make any of them the outermost. Each
    // goes in as a rectangle of size zero, and the box is set from the first corner on.
    for (Vector2 corner : {world.min(), Vector2{world.xMax(), world.y}, world.max(), Vector2{world.x, world.yMax()}}) {
        Vector2 p = WorldToScreen(corner);
        Grow(box, {p.x, p.y, 0, 0});
    }
    return *box;
}

// Whether `go` lies in `root`'s subtree with no control between them that would take its presses.
bool ReachesThrough(const GameObject& go, const GameObject& root) {
    for (const GameObject* p = &go; p; p = p->parent()) {
        // Tested before TakesPress, so the root's own handlers do not block it. For a label in a
        // button in a panel, the button is reached but the panel is not, since the walk up stops
        // at the button.
        if (p == &root) return true;
        if (TakesPress(*p)) return false;
    }
    return false;
}

}  // namespace

bool TakesPress(const GameObject& go) {
    for (const auto& c : go.components())
        for (PointerEventType kind : kPressKinds)
            if (ExecuteEvents::Handles(*c, kind)) return true;
    return false;
}

std::optional<TouchArea> TouchAreaOf(const GameObject& go) {
    if (!go.activeInHierarchy()) return std::nullopt;
    std::optional<Rect> placed, hit;
    const Camera* camera = UiService::MainCamera();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        WalkCanvas(*canvas, camera, [&](const UiNode& node, const UiWalkState& state) {
            if (!state.blocksRaycasts || !node.rect || !ReachesThrough(node.object, go)) return;
            // Also skips nodes without graphics, as none_of is true for an empty list.
            if (std::none_of(node.graphics.begin(), node.graphics.end(), [](Graphic* g) { return g->raycastTarget; })) return;
            // Starts inside out so that the first corner sets both ends; the corners pass through
            // the node's transform, which may turn or scale them.
            Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (Vector2 c : {state.rect.min(), Vector2{state.rect.xMax(), state.rect.y}, state.rect.max(),
                              Vector2{state.rect.x, state.rect.yMax()}}) {
                Vector3 w = state.world.Apply(Vector3(c));
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
            }
            const Rect world = Rect::MinMax(lo, hi);
            Grow(placed, OnScreen(world));
            const Rect inside = state.clipped ? Intersection(world, state.clip) : world;
            // Parts that are masked away are left out, or their empty rectangles would stretch
            // `hit` to places that take no press.
            if (inside.width > 0 && inside.height > 0) Grow(hit, OnScreen(inside));
        });
    }
    if (!placed) return std::nullopt;
    // When masks hide everything, `hit` becomes a rectangle of size zero at the centre of
    // `placed`, so callers can tell a hidden object from one with nothing to press, which gives
    // nullopt.
    return TouchArea{*placed, hit.value_or(Rect{placed->center().x, placed->center().y, 0, 0})};
}

GameObject* FindActive(const std::string& name) { return GameObject::Find(name); }

bool Exists(const std::string& name) {
    bool found = false;
    for (Scene* scene : EngineInternal::LoadedScenes(Engine::current())) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // Keeping an earlier match in the expression stops later objects in the tree from
            // resetting it.
            root->ForEachInTree([&](GameObject& go) { found = found || go.name == name; });
            if (found) return true;
        }
    }
    return false;
}

GameObject* FindShowingSprite(const std::string& spriteName) {
    for (Component* c : Engine::current().components()) {
        // Tested before the casts, so a disabled or dying component cannot make its object count
        // as showing the picture.
        if (!c || c->destroyPending() || !c->isEnabled() || !c->gameObject().activeInHierarchy()) continue;
        if (auto* image = dynamic_cast<Image*>(c); image && Shows(image->sprite, spriteName)) return &c->gameObject();
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && Shows(sr->sprite, spriteName)) return &c->gameObject();
    }
    return nullptr;
}

Vector2 WorldToScreen(Vector2 world) {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
    // The draw list's default view: centred on the origin, half-height 5.
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Ten units fill the height: at 1920x1080 a unit is 108 pixels, and world (1, 2) lands on
    // (1068, 756).
    float pixelsPerUnit = h / 10.0f;
    return {w / 2 + world.x * pixelsPerUnit, h / 2 + world.y * pixelsPerUnit};
}

Vector2 ScreenCentre(const GameObject& go) {
    if (auto* rt = dynamic_cast<const RectTransform*>(&go.transform())) {
        std::array<Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        // Corners 0 and 2 lie on a diagonal, so their mean is the centre even when the rectangle
        // is rotated.
        Vector2 mid = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
        return WorldToScreen(mid);
    }
    return WorldToScreen(go.transform().position());
}

Vector2 CanvasToScreen(Vector2 canvas) {
    Vector2 size = Canvas::CanvasSize();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Without a canvas size there is no scale, and the point comes back unchanged. With a canvas
    // of 800x600 on a 1600x1200 screen, (400, 300) becomes (800, 600).
    if (size.x <= 0 || size.y <= 0) return canvas;
    return {canvas.x / size.x * w, canvas.y / size.y * h};
}

Vector2 ScreenToCanvas(Vector2 screen) {
    Vector2 size = Canvas::CanvasSize();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The screen size is the divisor in this direction, so it is checked as well.
    if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0) return screen;
    return {screen.x / w * size.x, screen.y / h * size.y};
}

}  // namespace engine::SceneQuery
