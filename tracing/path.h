// One traceable stroke of a letter.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}

namespace TracingPackage {

// One traceable stroke of a letter. Its object is named "<word>-<from>-<to>" and has a layout
// rectangle; its direct children: the fill image tagged "Fill", "Start" (tagged "Start", with the
// start collider) and "Numbers" (markers tagged "Number", each with an animator bool "Select" and
// an image). Body colliders tagged "Collider" lie along the stroke.
class Path : public engine::Behaviour {
public:
    enum class ShapeType { Horizontal = 0, Vertical = 1 };
    enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };
    enum class CenterReference { PathObject = 0, FillObject = 1 };

    Path();

    // A released stroke's paint drains over this long, whatever its fill, so a lifted finger
    // can come back to it.
    static constexpr float kDrainSeconds = 2.5f;

    bool flip = false;
    bool completed = false;
    FillMethod fillMethod = FillMethod::Radial;
    ShapeType type = ShapeType::Vertical;
    float offset = 90;
    float completeOffset = 0.85f;
    engine::Ref<engine::GameObject> firstNumber, secondNumber;
    bool quarterRestriction = true;
    float radialAngleOffset = 0;

    // Fills the stroke to 1 by itself, one step a frame.
    void AutoFill();
    // Shows the markers again, clears `completed` and drains the fill.
    void Reset();
    void SetNumbersStatus(bool status);
    void SetNumbersVisibility(bool visible);
    void EnableStartCollider();
    void DisableStartCollider();

    engine::Routine AutoFillSequence();
    engine::Routine ReleaseSequence();

    // The image of the direct child tagged "Fill", or null.
    engine::Image* FillImage() const;

private:
    void SetStartCollider(bool enabled);
    bool autoFill = false;
};

}  // namespace TracingPackage
