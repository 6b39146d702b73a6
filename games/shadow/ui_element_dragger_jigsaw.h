// Drag and drop of the shadow game's answer pictures: press on a picture picks it up, it follows
// the pointer, and the release judges the drop by the UI ray test where the pointer lets go. A tap
// (let go where it was pressed) sends the picture flying into the shadow, judged as a drop there.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

class JigsawGameController;

class UIElementDraggerJigsaw : public engine::Behaviour {
public:
    static constexpr const char* DRAGGABLE_TAG = "UIDraggable";
    static constexpr const char* kDropTag = "UIDropable";

    // A held picture is the shadow's size; one sent back is a thumbnail again.
    static constexpr engine::Vector3 kHeldScale{160, 160, 80};
    static constexpr engine::Vector3 kRestScale{45, 45, 80};
    static constexpr float kHeldDepth = -1;
    static constexpr float kRestDepth = 0;
    // A press that never went further than this share of the screen's height from where it went
    // down is a tap (a drag out and back to the start is still a drop there).
    static constexpr float kTapTravel = 0.03f;
    static constexpr float kFlySeconds = 0.35f;

    bool dragging = false;
    engine::Vector2 originalPosition;
    engine::Ref<engine::Transform> objectToDrag;
    engine::Ref<engine::Image> objectToDragImage;
    engine::Ref<JigsawGameController> jigsawGameController;  // set by the scene
    engine::Ref<engine::GameObject> dropObject;
    engine::Ref<engine::GameObject> dragObject;
    std::vector<engine::GameObject*> hitObjects;  // refilled by every ray test, read within it only

    engine::GameObject* GetObjectUnderMouse();
    engine::GameObject* GetObjectUnderMouse2();
    engine::Transform* GetDraggableTransformUnderMouse();
    engine::Transform* GetDraggableTransformUnderMouse2();

    // True from a correct drop until the scene reloads (a second pick-up could answer twice), and
    // while a tapped picture flies.
    bool pickUpLocked() const { return pickUpLocked_; }
    bool flying() const { return flying_; }

protected:
    void Update() override;

private:
    void Press();
    void Move();
    void Release();
    // The end of a drop or a flight: on the shadow when right, else back to its place, counted.
    void Land(engine::Transform* target, bool correct);
    engine::Routine FlyToShadow();
    engine::GameObject* FrontMostHit();

    bool pickUpLocked_ = false;
    bool flying_ = false;
    engine::Vector2 pressedAt_;
    float farthest_ = 0;  // how far the held pointer went from pressedAt_, in pixels
};
