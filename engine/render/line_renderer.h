// LineRenderer: a line between points with width, colours and drawing order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// How a line is shaded: an optional texture stretched along the line (asset key), the colour that
// tints that texture, and the shader by name (empty: plain colour). A line without a texture shows
// its own colours as given, so setting both colours to one value does not darken it.
struct LineMaterial {
    Color color = Color::white();
    std::string texture;
    std::string shader;
};

// A strip through two or more points, its width and colour running from start to end along its length.
class LineRenderer : public Behaviour {
public:
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    LineMaterial material;
    int sortingOrder = 0;
    // Points in world units; otherwise in the object's local space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void set_positionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Adds this frame's command; nothing with fewer than two distinct points.
    void AppendDrawCommands(std::vector<DrawCommand>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> positions_;
    std::uint64_t contributor_ = 0;
};

}  // namespace engine
