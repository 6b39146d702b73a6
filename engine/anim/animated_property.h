// AnimatedProperty: what one animation track drives on its target object.
#include "engine/core/fwd.h"
#pragma once

namespace engine {

// What one animation track drives on its target object.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,  // local position
    AnchoredX, AnchoredY,             // a RectTransform's anchored position (canvas units)
    ScaleX, ScaleY, ScaleZ,           // local scale
    RotationZ,                        // local z angle in degrees
    ColorR, ColorG, ColorB, ColorA,   // a Graphic's colour (else a SpriteRenderer's)
    CanvasGroupAlpha,
    Active,                           // the object's active flag: on at 0.5 and above
};

// Whether the property jumps from key to key instead of blending.
inline bool IsStepped(AnimatedProperty p) { return p == AnimatedProperty::Active; }

// Sets the property on the object; false when the object has nothing it applies to.
bool ApplyProperty(GameObject& target, AnimatedProperty property, float value);

}  // namespace engine
