// Centre-line samples of a stroke in canvas and world units.
#include "tracing/stroke_line.h"

namespace app {

std::vector<engine::Vector2> StrokeLine::FramePoints(int count) const {
    std::vector<engine::Vector2> out;
    for (LetterPoint p : SampleStroke(stroke, count)) out.push_back(frame.ToCanvas(p));
    return out;
}

std::vector<engine::Vector2> StrokeLine::CentreLinePoints(int count) const {
    std::vector<engine::Vector2> out = FramePoints(count);
    const engine::Transform& t = space ? *space.get() : transform();
    for (engine::Vector2& p : out) p = engine::Vector2(t.TransformPoint(engine::Vector3(p)));
    return out;
}

}  // namespace app
