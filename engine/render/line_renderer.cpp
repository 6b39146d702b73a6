// LineRenderer: a line as a strip of quads in world units.
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list_builder.h"

namespace engine {

namespace {
// Sharp corners would otherwise grow spikes far past the line.
constexpr float kMaxMiter = 4.0f;

// Quarter turn counter-clockwise: (1, 0) becomes (0, 1), so the positive side of the strip lies to
// the left of its direction of travel.
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
}  // namespace

void LineRenderer::set_positionCount(int count) {
    if (count < 0) {
        Debug::LogWarning("LineRenderer on '" + gameObject().name + "': position count " + std::to_string(count) + " taken as 0");
        count = 0;
    }
    // Copied out before the resize, which may drop that point or move the storage. Growing from 2
    // to 4 points repeats the second one twice; AppendDrawCommands skips such repeats until
    // SetPosition moves them apart.
    Vector3 fill = positions_.empty() ? Vector3{} : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer on '" + gameObject().name + "': no position " + std::to_string(index));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // An index out of range reads as the origin and, unlike in SetPosition, logs nothing.
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::AppendDrawCommands(std::vector<DrawCommand>& out) const {
    if (positions_.size() < 2) return;
    std::vector<Vector2> pts;
    pts.reserve(positions_.size());
    Affine2D m = transform().localToWorldMatrix();
    for (auto& p : positions_) {
        Vector2 w = useWorldSpace ? Vector2(p) : Vector2(m.Apply(p));
        // Repeated points carry no direction.
        if (pts.empty() || (w - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(w);
    }
    // The raw count may pass the first test while the points coincide. Two distinct points must
    // remain, since the first direction below is taken from pts[1] - pts[0].
    if (pts.size() < 2) return;

    std::vector<float> along(pts.size(), 0.0f);
    for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = along.back();

    // Offset of each point's edges from the centre line: the mitred normal.
    std::vector<Vector2> side(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The first point has no incoming segment and the last no outgoing one, so each end uses
        // its single segment for both and is cut square.
        Vector2 in = i > 0 ? (pts[i] - pts[i - 1]).normalized() : (pts[1] - pts[0]).normalized();
        Vector2 outDir = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).normalized() : in;
        Vector2 n = Perp(in);
        Vector2 miter = (Perp(in) + Perp(outDir)).normalized();
        // Dividing by this cosine lengthens the mitre so both segments keep their width. Turning
        // from (1, 0) to (0, 1) gives a cosine of 0.707 and an offset of (-1, 1), 1.41 long.
        float cosHalf = Vector2::Dot(miter, n);
        // A cosine below 0.25, a turn of more than about 151 degrees, would pass the limit, and in
        // a full reversal the two normals cancel. Such corners take the incoming segment's plain
        // normal.
        if (miter.sqrMagnitude() < 1e-12f || cosHalf < 1.0f / kMaxMiter) {
            side[i] = n;
        } else {
            side[i] = miter / cosHalf;
        }
    }

    DrawCommand cmd;
    cmd.texture = material.texture;
    cmd.sortingOrder = sortingOrder;
    cmd.color = material.color;
    cmd.source = gameObject().name;
    cmd.triangles.reserve((pts.size() - 1) * 6);
    auto vertex = [&](std::size_t i, float sign) {
        // Width and colour follow the distance travelled, not the point index, so unevenly spaced
        // points still give an even taper.
        float t = total > 0 ? along[i] / total : 0.0f;
        float halfWidth = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, t);
        if (!material.texture.empty()) c = c * material.color;
        return DrawVertex{pts[i] + side[i] * (halfWidth * sign), {t, sign > 0 ? 0.0f : 1.0f}, c};
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        DrawVertex a = vertex(i, 1), b = vertex(i, -1), c = vertex(i + 1, 1), d = vertex(i + 1, -1);
        // The two triangles share the edge b-c. Neighbouring quads compute identical corners at
        // their common point, so the strip has no gaps at its bends.
        cmd.triangles.insert(cmd.triangles.end(), {a, b, c, c, b, d});
    }
    out.push_back(std::move(cmd));
}

void LineRenderer::OnEnable() {
    Ref<LineRenderer> self(this);
    // The callback tests its Ref on each call before using it. The returned id is kept because
    // OnDisable needs it to take the callback out again.
    contributor_ = Engine::current().service<DrawListBuilder>().AddContributor([self](std::vector<DrawCommand>& out) {
        if (self) self->AppendDrawCommands(out);
    });
}

void LineRenderer::OnDisable() {
    Engine::current().service<DrawListBuilder>().RemoveContributor(contributor_);
    contributor_ = 0;
}

}  // namespace engine
