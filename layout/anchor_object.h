// AnchorObject: keeps its object on one of the viewport's nine points.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

// Moves its object to one of the viewport handler's nine points plus an offset, once the handler exists.
class AnchorObject : public engine::Behaviour {
public:
    enum class AnchorType {
        BottomLeft = 0,
        BottomCenter = 1,
        BottomRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        TopLeft = 6,
        TopCenter = 7,
        TopRight = 8,
    };

    bool executeInUpdate = false;
    AnchorType anchorType = AnchorType::BottomLeft;
    engine::Vector3 anchorOffset;

    void UpdateAnchor();
    bool waiting() const { return static_cast<bool>(updateAnchorRoutine); }

protected:
    void Start() override;

private:
    engine::Routine UpdateAnchorAsync();
    void SetAnchor(engine::Vector3 anchor);

    engine::Coroutine updateAnchorRoutine;
};
