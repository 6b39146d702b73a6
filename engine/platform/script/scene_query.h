// SceneQuery: what the script runner and play tests ask of the scene.
#pragma once
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine::SceneQuery {

// The first active object of that name across the loaded scenes.
GameObject* FindActive(const std::string& name);
// Whether an object of that name exists at all, active or not.
bool Exists(const std::string& name);
// The first active object whose image or sprite renderer shows the picture of that name
// (a sprite's name, or its texture key).
GameObject* FindShowingSprite(const std::string& spriteName);

// Whether a press can start on the object: it has an active handler of a press, a click or a drag.
bool TakesPress(const GameObject& go);

// Where a press reaches the object, in screen pixels (origin bottom left): the bounds of the
// hittable graphics in its active subtree that no control inside it claims first. `placed` is
// where they are laid out, `hit` the part of that left inside their masks (empty when none is).
struct TouchArea {
    Rect placed;
    Rect hit;
};
std::optional<TouchArea> TouchAreaOf(const GameObject& go);

// The object's centre in screen pixels (origin bottom left): the middle of its rectangle for UI,
// else its position, seen through the main camera (or the default view without one).
Vector2 ScreenCentre(const GameObject& go);
// World units to screen pixels the same way.
Vector2 WorldToScreen(Vector2 world);
// Canvas units of the reference resolution (origin bottom left, widened or heightened to the
// screen's shape) to screen pixels.
Vector2 CanvasToScreen(Vector2 canvas);
// Screen pixels back to canvas units.
Vector2 ScreenToCanvas(Vector2 screen);

}  // namespace engine::SceneQuery
