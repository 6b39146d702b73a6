// The draw list: the frame's draw commands, the one seam between engine and platform.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A corner of a triangle in world units, with texture coordinates (0..1 over the whole texture,
// v = 0 at the top) and a colour that multiplies the texture.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

// One thing to draw: textured or plain triangles, or a line of text in a world rectangle.
struct DrawCommand {
    std::string texture;               // asset key; empty draws plain colour
    std::vector<DrawVertex> triangles;  // three vertices a triangle

    bool isText = false;
    std::string text;
    std::string font;       // empty: the app's font
    float fontSize = 0;     // world units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::white();
    Vector2 rectMin, rectMax;  // world rectangle the text is laid into
    float rotation = 0;        // degrees about z
    bool clipped = false;      // text cut to the world rectangle of its masks:
    Vector2 clipMin, clipMax;

    // Drawn as one picture: `layer` holds the commands of an object and its children (world units,
    // inside the world rectangle layerMin..layerMax); the platform may draw them once into a picture
    // of the size shown and draw that through `triangles` (uv over the rectangle) while they stay
    // the same, or draw them as they are.
    bool layered = false;
    std::vector<DrawCommand> layer;
    Vector2 layerMin, layerMax;

    int sortingOrder = 0;
    std::string source;  // the object it came from, for tests and debugging
    bool operator==(const DrawCommand&) const = default;
};

// What one frame shows: the main camera's view and the commands in drawing order (back to front).
struct DrawList {
    Vector2 cameraCenter;
    float orthographicSize = 5;  // half the visible height in world units
    float aspect = 16.0f / 9.0f;
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    // Equal lists show the same picture: the window need not draw it again.
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
