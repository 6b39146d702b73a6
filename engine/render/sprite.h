// Sprite: a picture with its size and pixels per unit.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// A picture: a region of a texture, with its size in world units given by pixelsPerUnit.
struct Sprite {
    std::string name;     // the picture's name, e.g. "Alpukat" or "Balon_A"
    std::string texture;  // asset key of the texture, e.g. "pictures/Alpukat.svg"
    float x = 0, y = 0, width = 0, height = 0;  // region in texture pixels
    float textureWidth = 0, textureHeight = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    bool placeholder = false;  // the asset was missing or broken
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
