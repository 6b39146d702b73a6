// The shadow game's drag state machine and its UI ray tests.
#include "games/shadow/ui_element_dragger_jigsaw.h"

#include <algorithm>

#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/quiz/quiz_flow.h"
#include "games/shadow/jigsaw_game_controller.h"

namespace {

// Runs one pick-up, drag and drop from frame to frame: Press takes the front-most draggable, Move
// carries it under the pointer, and Release either judges the drop or hands a tap to FlyToShadow.
// Both ways end in Land, which snaps a right picture onto the shadow and moves the quiz on, or
// sends a wrong one back and has the mistake counted. A drop is right when the held object and the
// target show sprites of the same name. objectToDrag ties the steps together: Press sets it, Land
// clears it, and while it is empty there is nothing to move or judge.
void Warn(const std::string& what) { engine::Debug::LogWarning("UIElementDraggerJigsaw: " + what); }

// The name of the picture the first image in the object's subtree shows; "" for none.
std::string PictureName(const engine::GameObject* object) {
    const engine::Image* image = object ? object->GetComponentInChildren<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
}

void PlaySfx(const char* name) {
    if (Root* root = Root::instance()) root->playSfx(name);
}

}  // namespace

// Press, move, release in this order lets a press and release that fall within one frame still run
// as a whole gesture.
void UIElementDraggerJigsaw::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Press();
    if (dragging) Move();
    if (engine::Input::GetMouseButtonUp(0)) Release();
}

void UIElementDraggerJigsaw::Press() {
    if (pickUpLocked_) return;
    engine::Transform* picked = GetDraggableTransformUnderMouse();
    objectToDrag = picked;
    if (!picked) return;
    PlaySfx("button");
    dragging = true;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    pressedAt_ = {pointer.x, pointer.y};
    farthest_ = 0;
    picked->localScale = kHeldScale;
    picked->SetAsLastSibling();
    const engine::Vector3 at = picked->position();
    // Only x and y are kept, since Land puts a returned picture at kRestDepth.
    originalPosition = {at.x, at.y};
    engine::Image* image = picked->GetComponent<engine::Image>();
    objectToDragImage = image;
    // Ray tests see what lies beneath the held picture.
    if (image) image->raycastTarget = false;
}

void UIElementDraggerJigsaw::Move() {
    engine::Camera* camera = engine::Camera::main();
    if (!objectToDrag || !camera) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    farthest_ = std::max(farthest_, (engine::Vector2{pointer.x, pointer.y} - pressedAt_).magnitude());
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    objectToDrag->SetPosition({world.x, world.y, kHeldDepth});
}

void UIElementDraggerJigsaw::Release() {
    if (flying_) return;  // the picture in flight lands by itself
    if (objectToDrag) {
        const engine::Vector3 pointer = engine::Input::mousePosition();
        // Measured again because Move returns early when there is no main camera. On a screen 1000
        // pixels high the limit is 30 pixels, so a pointer that strayed 31 and came back makes a
        // drop, not a tap.
        farthest_ = std::max(farthest_, (engine::Vector2{pointer.x, pointer.y} - pressedAt_).magnitude());
        if (farthest_ <= kTapTravel * static_cast<float>(engine::Screen::height())) {
            dragging = false;
            StartCoroutine(FlyToShadow());
            return;
        }
        engine::Transform* target = GetDraggableTransformUnderMouse2();
        const std::string held = PictureName(dragObject.get());
        // target is tested first because dropObject keeps its earlier value when the ray hits
        // nothing. The empty check stops two objects without a picture from counting as a match.
        Land(target, target && !held.empty() && PictureName(dropObject.get()) == held);
    }
    dragging = false;
}

engine::Routine UIElementDraggerJigsaw::FlyToShadow() {
    engine::GameObject* shadow = engine::GameObject::FindWithTag(kDropTag);
    if (!shadow || !objectToDrag) {
        Land(nullptr, false);
        co_return;
    }
    flying_ = true;
    // Keeps Press from replacing objectToDrag in mid-flight, since Land acts on whatever
    // objectToDrag holds when the flight ends.
    pickUpLocked_ = true;
    const engine::Ref<engine::Transform> held = objectToDrag;
    const engine::Ref<engine::GameObject> target(shadow);
    const engine::Vector3 from = held->position();
    for (float elapsed = 0; elapsed < kFlySeconds;) {
        co_await engine::NextFrame{};
        if (!held || !target) co_return;
        elapsed += engine::Time::deltaTime();
        const engine::Vector3 to = target->transform().position();
        // Capped at 1 so that a long last frame ends exactly on the shadow. After 0.175 of the
        // 0.35 seconds t is 0.5, halfway there.
        const float t = std::min(1.0f, elapsed / kFlySeconds);
        held->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, kHeldDepth});
    }
    flying_ = false;
    // Unlocked before Land, not after it, because Land locks again on a right answer and that lock
    // has to stay.
    pickUpLocked_ = false;
    dropObject = target;
    const std::string name = PictureName(dragObject.get());
    Land(&target->transform(), !name.empty() && PictureName(target.get()) == name);
}

// A correct landing needs a non-null target, which both callers ensure; a wrong one never reads
// it.
void UIElementDraggerJigsaw::Land(engine::Transform* target, bool correct) {
    if (!objectToDrag) return;
    {
        Root* root = Root::instance();
        if (correct) {
            PlaySfx("terpasang");
            objectToDrag->SetPosition(target->position());
            pickUpLocked_ = true;
            if (!jigsawGameController) {
                Warn("jigsawGameController is not set; the correct drop leads nowhere");
            } else if (root) {
                // The finished question is counted here, once per correct landing, and the result
                // chooses between praise and the end box. Without a Root the picture still snaps
                // into place, but nothing follows.
                if (quiz::CountFinishedQuestion(*root) == quiz::Next::Praise)
                    StartCoroutine(jigsawGameController->ShowAnimBox());
                else
                    jigsawGameController->ShowEndBox();
            }
        } else {
            objectToDrag->SetPosition({originalPosition.x, originalPosition.y, kRestDepth});
            objectToDrag->localScale = kRestScale;
            if (jigsawGameController)
                jigsawGameController->TambahKesalahan();
            else
                Warn("jigsawGameController is not set; the wrong drop is not counted");
            PlaySfx("salah");
        }
        // Undoes what Press switched off, whatever the outcome; a returned picture could not be
        // hit by the next press otherwise.
        if (objectToDragImage) objectToDragImage->raycastTarget = true;
        objectToDrag = {};
    }
}

engine::GameObject* UIElementDraggerJigsaw::FrontMostHit() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    hitObjects = engine::EventSystem::current().RaycastAll({pointer.x, pointer.y});
    return hitObjects.empty() ? nullptr : hitObjects.front();
}

engine::GameObject* UIElementDraggerJigsaw::GetObjectUnderMouse() {
    engine::GameObject* hit = FrontMostHit();
    // Recorded before the tag is checked, so dragObject can be something that is not draggable. A
    // miss leaves the earlier object in place.
    if (hit) dragObject = *hit;
    return hit;
}

engine::GameObject* UIElementDraggerJigsaw::GetObjectUnderMouse2() {
    engine::GameObject* hit = FrontMostHit();
    if (hit) dropObject = *hit;
    return hit;
}

engine::Transform* UIElementDraggerJigsaw::GetDraggableTransformUnderMouse() {
    engine::GameObject* hit = GetObjectUnderMouse();
    // Only the front-most hit counts: a draggable covered by something with another tag is not
    // picked up.
    return hit && hit->CompareTag(DRAGGABLE_TAG) ? &hit->transform() : nullptr;
}

engine::Transform* UIElementDraggerJigsaw::GetDraggableTransformUnderMouse2() {
    engine::GameObject* hit = GetObjectUnderMouse2();
    return hit && hit->CompareTag(kDropTag) ? &hit->transform() : nullptr;
}
