// Text: a line or lines of text in a rectangle.
#pragma once
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

// A line (or lines) of text laid into its rectangle. The platform shapes and draws the glyphs.
class Text : public Graphic {
public:
    Text() { color = Color{0.2f, 0.2f, 0.2f, 1}; }

    std::string text;
    int fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string font;   // empty: the app's font

    void AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine
