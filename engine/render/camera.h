// Camera: an orthographic camera looking down -z at the x/y plane.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// An orthographic camera looking down -z at the x/y plane. The one tagged "MainCamera" is the main
// camera; its aspect follows the screen.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0.53f, 0.81f, 0.92f, 1};

    // The active, enabled camera on an object tagged "MainCamera", else none.
    static Camera* main();

    float aspect() const;
    // Screen pixels (origin bottom left) to world units, and back; z is passed through.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Half the visible width and height in world units.
    Vector2 halfExtents() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
