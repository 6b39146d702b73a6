// AnchorObject: following the viewport handler's anchor point.
#include "layout/anchor_object.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "layout/camera_viewport_handler.h"

// Places the object on the chosen viewport point plus its offset, once the handler exists. Start
// launches a coroutine that waits for the handler and then calls UpdateAnchor; the stored routine
// handle is what waiting() reports. Later changes to the view or the offset take effect only
// through another UpdateAnchor call.
void AnchorObject::Start() {
    updateAnchorRoutine = StartCoroutine(UpdateAnchorAsync());
    // The routine may have finished within its first step.
    if (updateAnchorRoutine.finished()) updateAnchorRoutine = {};
}

engine::Routine AnchorObject::UpdateAnchorAsync() {
    int frames = 0;
    // With the handler already present the loop is skipped, so the object is placed without a wait
    // and nothing is logged.
    while (!CameraViewportHandler::Instance()) {
        ++frames;
        co_await engine::EndOfFrame{};
    }
    if (frames > 0)
        engine::Debug::Log("CameraAnchor found CameraFit instance after waiting " + std::to_string(frames) +
                           " frame(s). You might want to check that CameraFit has an earlie execution order.");
    UpdateAnchor();
    // Ends the waiting state after a real wait. If the routine never suspended, Start's assignment
    // comes later and clears the handle itself.
    updateAnchorRoutine = {};
}

void AnchorObject::UpdateAnchor() {
    auto* h = CameraViewportHandler::Instance();
    if (!h) return;
    switch (anchorType) {
    case AnchorType::BottomLeft: SetAnchor(h->BottomLeft()); break;
    case AnchorType::BottomCenter: SetAnchor(h->BottomCenter()); break;
    case AnchorType::BottomRight: SetAnchor(h->BottomRight()); break;
    case AnchorType::MiddleLeft: SetAnchor(h->MiddleLeft()); break;
    case AnchorType::MiddleCenter: SetAnchor(h->MiddleCenter()); break;
    case AnchorType::MiddleRight: SetAnchor(h->MiddleRight()); break;
    case AnchorType::TopLeft: SetAnchor(h->TopLeft()); break;
    case AnchorType::TopCenter: SetAnchor(h->TopCenter()); break;
    case AnchorType::TopRight: SetAnchor(h->TopRight()); break;
    default: break;
    }
}

void AnchorObject::SetAnchor(engine::Vector3 anchor) {
    // An anchor of (-4, -3, 0) with an offset of (1, 1, 0) gives (-3, -2, 0).
    const engine::Vector3 target = anchor + anchorOffset;
    if (!(transform().position() == target)) transform().SetPosition(target);
}
