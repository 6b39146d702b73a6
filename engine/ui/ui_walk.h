#pragma once
#include <functional>

#include "engine/ui/rect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

// What the tree above an object adds up to while a canvas is walked.
struct UiWalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  // world rectangle of the enclosing masks
};

// Visits a canvas's active objects in drawing order (parents before children, earlier siblings
// first), placing each rectangle on the way. Canvases below that sort on their own are left out.
void WalkCanvas(Canvas& canvas, const Camera* camera, const std::function<void(GameObject&, const UiWalkState&)>& visit);

}  // namespace engine
