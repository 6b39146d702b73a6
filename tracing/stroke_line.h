// The centre line of a stroke object, from the letter data, for scripts and tests to follow.
#pragma once
#include "engine/core/centre_line.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "tracing/letter_data.h"
#include "tracing/letter_frame.h"

namespace app {

class StrokeLine : public engine::Behaviour, public engine::CentreLine {
public:
    LetterStroke stroke;
    LetterFrame frame;
    // The object whose local space the frame's canvas units are in (the letter's "Paths").
    engine::Ref<engine::Transform> space;

    // World points from the stroke's start to its end.
    std::vector<engine::Vector2> CentreLinePoints(int count) const override;
    // The same in the frame's canvas units.
    std::vector<engine::Vector2> FramePoints(int count) const;
};

}  // namespace app
