// Clipping triangle lists to a rectangle.
#include "engine/ui/ui_clip.h"

#include <algorithm>

namespace engine {

namespace {
DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
}

// One edge of the clip rectangle: keeps the side where Distance() >= 0.
template <typename Distance>
std::vector<DrawVertex> ClipPolygon(const std::vector<DrawVertex>& in, Distance dist) {
    std::vector<DrawVertex> out;
    if (in.empty()) return out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % in.size()];
        float da = dist(a.position), db = dist(b.position);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
    }
    return out;
}
}  // namespace

std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& triangles, const Rect& clip) {
    std::vector<DrawVertex> out;
    out.reserve(triangles.size());
    // A corner on the edge counts as inside however the rounding of its place fell: a picture as
    // big as its mask stays whole wherever the two are moved together.
    const float slack = 1e-4f * std::max(clip.width, clip.height);
    const Rect within{clip.x - slack, clip.y - slack, clip.width + 2 * slack, clip.height + 2 * slack};
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const DrawVertex* t = &triangles[i];
        bool inside = true;
        for (int k = 0; k < 3; ++k) inside = inside && within.Contains(t[k].position);
        if (inside) {
            out.insert(out.end(), t, t + 3);
            continue;
        }
        std::vector<DrawVertex> poly{t[0], t[1], t[2]};
        poly = ClipPolygon(poly, [&](Vector2 p) { return p.x - clip.x; });
        poly = ClipPolygon(poly, [&](Vector2 p) { return clip.xMax() - p.x; });
        poly = ClipPolygon(poly, [&](Vector2 p) { return p.y - clip.y; });
        poly = ClipPolygon(poly, [&](Vector2 p) { return clip.yMax() - p.y; });
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
            out.push_back(poly[0]);
            out.push_back(poly[k]);
            out.push_back(poly[k + 1]);
        }
    }
    return out;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
