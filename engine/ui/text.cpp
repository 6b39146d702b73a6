#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color c = FinalColor(context.alpha);
    if (c.a <= 0) return;
    Rect r = rt->rect();
    Vector3 scale = rt->lossyScale();
    Vector2 center = Vector2(rt->TransformPoint(Vector3(r.center())));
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
    cmd.rotation = rt->eulerAngles().z;
    if (context.clipped) {
        // Glyphs are not cut; text wholly outside the mask is left out.
        const Rect& k = context.clip;
        if (cmd.rectMax.x < k.x || cmd.rectMin.x > k.xMax() || cmd.rectMax.y < k.y || cmd.rectMin.y > k.yMax()) return;
    }
    cmd.sortingOrder = context.sortingOrder;
    cmd.source = gameObject().name;
    out.push_back(std::move(cmd));
}

}  // namespace engine
