// Image: simple and filled pictures as draw commands.
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clip.h"

namespace engine {

namespace {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top edge
};

UvRect SpriteUv(const Sprite* s) {
    if (!s || s->textureWidth <= 0 || s->textureHeight <= 0 || s->width <= 0 || s->height <= 0) return {};
    return {s->x / s->textureWidth, s->y / s->textureHeight, (s->x + s->width) / s->textureWidth,
            (s->y + s->height) / s->textureHeight};
}

// Maps a point of the drawing rectangle to the sprite's texture coordinates.
DrawVertex At(Vector2 p, const Rect& r, const UvRect& uv) {
    float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {p, {uv.u0 + fx * (uv.u1 - uv.u0), uv.v1 - fy * (uv.v1 - uv.v0)}, Color::white()};
}

void Quad(std::vector<DrawVertex>& out, Vector2 lo, Vector2 hi, const Rect& r, const UvRect& uv) {
    DrawVertex bl = At(lo, r, uv), tl = At({lo.x, hi.y}, r, uv), tr = At(hi, r, uv), br = At({hi.x, lo.y}, r, uv);
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Nine quads: the borders drawn at `scale` canvas units a sprite pixel, both borders of an axis
// shrunk together where the rectangle is narrower than they are.
void Sliced(std::vector<DrawVertex>& out, const Rect& r, const UvRect& uv, const Sprite* s, Image::Border b, float scale) {
    if (!s || s->width <= 0 || s->height <= 0) {
        Quad(out, r.min(), r.max(), r, uv);
        return;
    }
    const float k = (s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f) * std::max(scale, 0.0f);
    auto fit = [](float lo, float hi, float room) {
        const float want = lo + hi;
        return want > room && want > 0 ? room / want : 1.0f;
    };
    const float fx = fit(b.left * k, b.right * k, r.width), fy = fit(b.bottom * k, b.top * k, r.height);
    const float xs[4] = {r.x, r.x + b.left * k * fx, r.xMax() - b.right * k * fx, r.xMax()};
    const float ys[4] = {r.y, r.y + b.bottom * k * fy, r.yMax() - b.top * k * fy, r.yMax()};
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    const float us[4] = {uv.u0, uv.u0 + du * b.left / s->width, uv.u1 - du * b.right / s->width, uv.u1};
    // Texture rows run from the top: the bottom edge is v1.
    const float vs[4] = {uv.v1, uv.v1 - dv * b.bottom / s->height, uv.v0 + dv * b.top / s->height, uv.v0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            DrawVertex bl{{xs[i], ys[j]}, {us[i], vs[j]}, Color::white()};
            DrawVertex tl{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, Color::white()};
            DrawVertex tr{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, Color::white()};
            DrawVertex br{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, Color::white()};
            out.insert(out.end(), {bl, tl, tr, bl, tr, br});
        }
}

Rect AspectFitted(const Rect& r, const Sprite* s, Vector2 pivot) {
    if (!s || s->width <= 0 || s->height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s->width / s->height;
    float rectRatio = r.width / r.height;
    Rect out = r;
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

// The part of the sprite's texture that fills `r` at the sprite's shape, the overflow cut off
// around the pivot.
UvRect CroppedToFill(const UvRect& uv, const Rect& r, const Sprite* s, Vector2 pivot) {
    if (!s || s->width <= 0 || s->height <= 0 || r.width <= 0 || r.height <= 0) return uv;
    float spriteRatio = s->width / s->height;
    float rectRatio = r.width / r.height;
    UvRect out = uv;
    if (spriteRatio > rectRatio) {
        float shown = (uv.u1 - uv.u0) * rectRatio / spriteRatio;
        out.u0 = uv.u0 + ((uv.u1 - uv.u0) - shown) * pivot.x;
        out.u1 = out.u0 + shown;
    } else {
        // v runs down from the top while the pivot's y runs up from the bottom.
        float shown = (uv.v1 - uv.v0) * spriteRatio / rectRatio;
        out.v1 = uv.v1 - ((uv.v1 - uv.v0) - shown) * pivot.y;
        out.v0 = out.v1 - shown;
    }
    return out;
}

// A point on the edge of the square [-1, 1]^2 in the direction of `degrees`.
Vector2 SquareEdge(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
}

void RadialFan(std::vector<DrawVertex>& out, float amount, int origin, bool clockwise, const Rect& r, const UvRect& uv) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360;
    float dir = clockwise ? -1.0f : 1.0f;
    // Offsets along the sweep where the boundary turns a corner.
    std::vector<float> steps{0};
    for (int k = 0; k < 4; ++k) {
        float rel = std::fmod((45.0f + 90.0f * k - start) * dir + 720.0f, 360.0f);
        if (rel > 0 && rel < sweep) steps.push_back(rel);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    Vector2 c = r.center();
    Vector2 half{r.width * 0.5f, r.height * 0.5f};
    auto edge = [&](float rel) {
        Vector2 n = SquareEdge(start + dir * rel);
        return At({c.x + n.x * half.x, c.y + n.y * half.y}, r, uv);
    };
    DrawVertex centre = At(c, r, uv);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) out.insert(out.end(), {centre, edge(steps[i]), edge(steps[i + 1])});
}

}  // namespace

void Image::set_fillAmount(float value) {
    if (std::isnan(value)) {
        Debug::LogWarning("Image '" + gameObject().name + "': fill amount is not a number, using 0");
        value = 0;
    }
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->anchorMax = rt->anchorMin;
    // A canvas unit is a pixel of a picture made at 100 pixels per world unit.
    float k = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
    rt->sizeDelta = {sprite->width * k, sprite->height * k};
}

std::vector<DrawVertex> Image::LocalTriangles(const Rect& rect) const {
    std::vector<DrawVertex> out;
    UvRect uv = SpriteUv(sprite.get());
    Rect r = rect;
    RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    if (type == Type::Sliced) {
        Sliced(out, r, uv, sprite.get(), sliceBorder, sliceScale);
        return out;
    }
    if (preserveAspect)
        r = AspectFitted(rect, sprite.get(), pivot);
    else if (cropToFill)
        uv = CroppedToFill(uv, rect, sprite.get(), pivot);
    // A full fill of any kind is the whole picture in one quad: a full radial fan would leave
    // hairline seams along its triangles' edges where the picture shows them.
    if (type == Type::Simple || fillAmount_ >= 1.0f) {
        Quad(out, r.min(), r.max(), r, uv);
        return out;
    }
    if (fillAmount_ <= 0) return out;
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        float w = r.width * fillAmount_;
        if (fillOrigin == OriginHorizontalRight)
            Quad(out, {r.xMax() - w, r.y}, r.max(), r, uv);
        else
            Quad(out, r.min(), {r.x + w, r.yMax()}, r, uv);
        break;
    }
    case FillMethod::Vertical: {
        float h = r.height * fillAmount_;
        if (fillOrigin == OriginVerticalTop)
            Quad(out, {r.x, r.yMax() - h}, r.max(), r, uv);
        else
            Quad(out, r.min(), {r.xMax(), r.y + h}, r, uv);
        break;
    }
    case FillMethod::Radial360: RadialFan(out, fillAmount_, fillOrigin, fillClockwise, r, uv); break;
    }
    return out;
}

void Image::AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const {
    RectTransform* rt = context.rect;
    if (!rt) return;
    Color c = FinalColor(context.alpha);
    if (c.a <= 0) return;
    std::vector<DrawVertex> tris = LocalTriangles(context.localRect);
    if (tris.empty()) return;
    const Affine2D& m = context.world;
    for (auto& v : tris) {
        Vector3 w = m.Apply(Vector3(v.position));
        v.position = {w.x, w.y};
        v.color = c;
    }
    if (context.clipped) tris = ClipTriangles(tris, context.clip);
    if (tris.empty()) return;
    DrawCommand cmd;
    cmd.texture = sprite ? sprite->texture : std::string{};
    cmd.triangles = std::move(tris);
    cmd.color = c;
    cmd.sortingOrder = context.sortingOrder;
    cmd.source = gameObject().name;
    out.push_back(std::move(cmd));
}

}  // namespace engine
