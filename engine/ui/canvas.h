// Canvas: the root of a UI tree, drawn by sorting order.
#pragma once
#include <vector>

#include "engine/ui/ui_behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Camera;

// The root of a UI tree. Its rectangle covers the screen in canvas units: the reference resolution
// 1920 x 1080, widened or heightened to the screen's aspect. It is placed in the world over the main
// camera's view, so UI, sprites and colliders share world coordinates.
class Canvas : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Canvas; }

    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int sortingOrder = 0;
    // A canvas inside another one draws with its own sortingOrder only when this is set.
    bool overrideSorting = false;

    // The canvas size in canvas units for the current screen.
    static Vector2 CanvasSize();
    // World units per canvas unit for the current screen and main camera.
    static float WorldScale(const Camera* camera);
    // A screen pixel (origin bottom left) in world units, through the main camera. Without one the
    // view is that of a camera at the origin with half-height 5 (the draw list's default view).
    static Vector3 ScreenToWorld(Vector2 screen);

    // No enabled canvas above it (or it sorts on its own).
    bool isRootCanvas() const;
    // The sorting order it draws with: its own when root, else its root's.
    int effectiveSortingOrder() const;

    // Sets a root canvas's size, position and scale from the screen and the camera.
    void PlaceInWorld(const Camera* camera);
    void PlaceInWorld();

    // Active, enabled canvases that draw on their own, back to front: by sortingOrder, then in the
    // order they were made.
    static std::vector<Canvas*> DrawOrder();

    // Brings every canvas and its rectangles up to date now.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
};

}  // namespace engine
