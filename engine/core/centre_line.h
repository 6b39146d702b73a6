// A side interface for components that know a line through their object (a stroke to trace).
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Scripts and tests ask it for points to follow; the engine does not know what the line means.
class CentreLine {
public:
    virtual ~CentreLine() = default;
    // `count` (at least one) points in world units, evenly spaced from the line's start to its end.
    virtual std::vector<Vector2> CentreLinePoints(int count) const = 0;
};

}  // namespace engine
