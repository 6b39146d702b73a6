// WalkCanvas: what the tree above an object adds up to while a canvas is walked.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// What the tree above an object adds up to while a canvas is walked.
struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;              // world rectangle of the enclosing masks
    Affine2D world;         // the object's local-to-world placement
    bool hasRect = false;   // the object is a rectangle ...
    Rect rect;              // ... of this size (its rect())
    // The nearest object at or above drawn as one picture (DrawnAsOne), and the masks below it (and
    // its own, for what is below it).
    const GameObject* layer = nullptr;
    bool clippedInLayer = false;
    Rect clipInLayer;
};

// One object of the walk: its placed rectangle (none for a plain transform) and its enabled graphics.
struct UiNode {
    GameObject& object;
    RectTransform* rect;
    std::span<Graphic* const> graphics;
};

// Visits a canvas's active objects in drawing order (parents before children, earlier siblings
// first), placing each rectangle on the way. Canvases below that sort on their own are left out.
void WalkCanvas(Canvas& canvas, const Camera* camera, const std::function<void(const UiNode&, const UiWalkState&)>& visit);

}  // namespace engine
