// LayerPictures: objects drawn as one, kept as pictures of the size they show at.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::sdl {

// The pictures of layered commands (DrawCommand::layered): each drawn once into a texture of the
// size it shows at, with premultiplied colours, and kept while its commands stay the same where
// they sit in it (a card sliding across the screen keeps its picture). A few dozen are kept, the
// least recently drawn go first.
class LayerPictures {
public:
    static constexpr std::size_t kMostKept = 48;

    explicit LayerPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LayerPictures();
    LayerPictures(const LayerPictures&) = delete;
    LayerPictures& operator=(const LayerPictures&) = delete;

    // Whether the renderer can draw into textures and blend premultiplied colours (SDL's software
    // renderer cannot: its layers are drawn as they are).
    bool Supported();
    void BeginFrame() { ++frame_; }
    struct Picture {
        SDL_Texture* texture = nullptr;  // null when none can be made
        Vector2 offset;  // where the layer's top left lies in it, in pixels
    };
    // The layer's picture, `width` x `height` pixels at `pixelsPerUnit`; when it is new or changed,
    // `draw` draws the layer's commands into it with their top left at `offset` (the renderer's
    // target is the picture meanwhile).
    Picture Get(const DrawCommand& cmd, int width, int height, float pixelsPerUnit, Vector2 offset,
                const std::function<void()>& draw);
    std::size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::string source;
        int width = 0, height = 0;
        Vector2 origin;  // the layer's top left, in world units, when it was drawn
        Vector2 offset;  // and in the picture, in pixels
        std::vector<DrawCommand> commands;
        std::uint64_t lastUse = 0;
    };
    Entry* Reusable(const DrawCommand& cmd, int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
    int supported_ = -1;  // not yet asked
};

// Whether two layers show the same picture: the same commands at the same places relative to each
// layer's own origin, to within a small part of a pixel.
bool SameLayer(const std::vector<DrawCommand>& a, Vector2 originA, const std::vector<DrawCommand>& b, Vector2 originB,
               float pixelsPerUnit);

}  // namespace engine::sdl
