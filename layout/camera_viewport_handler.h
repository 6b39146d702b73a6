// CameraViewportHandler: fits world units to the screen and publishes anchor points.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// Sizes the orthographic camera on its object so that `UnitsSize` world units fit across the
// constrained side, and publishes the nine anchor points of what the camera sees.
class CameraViewportHandler : public engine::Behaviour {
public:
    enum class Constraint { Landscape = 0, Portrait = 1 };

    engine::Color wireColor = engine::Color::white();
    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;
    bool executeInUpdate = false;

    // The handler of the current scene, or null.
    static CameraViewportHandler* Instance();

    float Width() const { return _width; }
    float Height() const { return _height; }
    engine::Vector3 BottomLeft() const { return _bl; }
    engine::Vector3 BottomCenter() const { return _bc; }
    engine::Vector3 BottomRight() const { return _br; }
    engine::Vector3 MiddleLeft() const { return _ml; }
    engine::Vector3 MiddleCenter() const { return _mc; }
    engine::Vector3 MiddleRight() const { return _mr; }
    engine::Vector3 TopLeft() const { return _tl; }
    engine::Vector3 TopCenter() const { return _tc; }
    engine::Vector3 TopRight() const { return _tr; }

    void ComputeResolution();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> camera;
    float _width = 0, _height = 0;
    engine::Vector3 _bl, _bc, _br, _ml, _mc, _mr, _tl, _tc, _tr;
};
