// Text: text laid into its rectangle as draw commands.
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Turns one label into a single text draw command in world units; the glyphs themselves are left
// to the drawing side. The rectangle's centre goes through the world matrix, while its size and
// the font size are multiplied by the matrix's axis scales and the turn is passed on as an angle.
// Nothing is added without a rectangle, for an empty string, at zero alpha or outside the mask.
void Text::AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const {
    RectTransform* rt = context.rect;
    if (!rt || text.empty()) return;
    Color c = FinalColor(context.alpha);
    if (c.a <= 0) return;
    const Rect& r = context.localRect;
    const Affine2D& m = context.world;
    // The lengths of (a, b) and (c, d) give the scale without the rotation: a = 0, b = 2 is a
    // quarter turn at x scale 2.
    Vector2 scale{std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
    Vector2 center = Vector2(m.Apply(Vector3(r.center())));
    Vector2 half{r.width * std::fabs(scale.x) * 0.5f, r.height * std::fabs(scale.y) * 0.5f};
    DrawCommand cmd;
    cmd.isText = true;
    cmd.text = text;
    cmd.font = font;
    cmd.fontSize = static_cast<float>(fontSize) * std::fabs(scale.y);
    cmd.alignment = alignment;
    cmd.color = c;
    cmd.rectMin = center - half;
    cmd.rectMax = center + half;
    cmd.rotation = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    if (context.clipped) {
        // Text wholly outside the mask is left out.
        const Rect& k = context.clip;
        if (cmd.rectMax.x < k.x || cmd.rectMin.x > k.xMax() || cmd.rectMax.y < k.y || cmd.rectMin.y > k.yMax()) return;
        // Text reaching past the mask is cut there when drawn.
        if (cmd.rectMin.x < k.x || cmd.rectMax.x > k.xMax() || cmd.rectMin.y < k.y || cmd.rectMax.y > k.yMax()) {
            cmd.clipped = true;
            cmd.clipMin = k.min();
            cmd.clipMax = k.max();
        }
    }
    cmd.sortingOrder = context.sortingOrder;
    cmd.source = gameObject().name;
    out.push_back(std::move(cmd));
}

}  // namespace engine
