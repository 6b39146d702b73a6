// CameraViewportHandler: camera size and the nine anchor points of the view.
#include "layout/camera_viewport_handler.h"

#include "core/instance_slot.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// Sizes the orthographic camera from UnitsSize and the screen's aspect, then derives the view's
// width, height and nine anchor points around the camera's position. Awake does this once, so
// later camera or setting changes show only after another ComputeResolution call.
CameraViewportHandler* CameraViewportHandler::Instance() {
    return app::InstanceOf<CameraViewportHandler>().get();
}

void CameraViewportHandler::Awake() { ComputeResolution(); }

void CameraViewportHandler::ComputeResolution() {
    camera = GetComponent<engine::Camera>();
    // Registered before the camera check, so objects waiting for an instance go on even without a
    // camera.
    app::InstanceOf<CameraViewportHandler>() = this;
    if (!camera) {
        engine::Debug::LogWarning("CameraViewportHandler on '" + name() + "' has no camera; the anchors stay at the origin");
        return;
    }
    const float aspect = camera->aspect();
    // With UnitsSize 16 and aspect 2, Landscape gives a height of 8 and a width of 16, while
    // Portrait gives a height of 16 and a width of 32.
    const float size = constraint == Constraint::Landscape ? UnitsSize * (1.0f / aspect) : UnitsSize;
    camera->orthographicSize = size * 0.5f;

    _height = 2.0f * camera->orthographicSize;
    _width = _height * aspect;

    const engine::Vector3 c = camera->transform().position();
    const float left = c.x - _width / 2, right = c.x + _width / 2;
    const float bottom = c.y - _height / 2, top = c.y + _height / 2;
    _bl = {left, bottom, 0};
    _bc = {c.x, bottom, 0};
    _br = {right, bottom, 0};
    _ml = {left, c.y, 0};
    _mc = {c.x, c.y, 0};
    _mr = {right, c.y, 0};
    _tl = {left, top, 0};
    _tc = {c.x, top, 0};
    _tr = {right, top, 0};
}
