// DrawListRenderer: draws a frame's draw list on an SDL renderer.
#pragma once
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_diff.h"
#include "engine/platform/sdl/layer_pictures.h"
#include "engine/platform/sdl/text_renderer.h"
#include "engine/platform/sdl/texture_cache.h"

#include <SDL.h>

namespace engine::sdl {

class ViewTransform;

// Draws a frame's draw list on an SDL renderer: triangles with their textures and colours, text
// through the text renderer, back to front as the list orders them.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
        : renderer_(renderer), textures_(textures), text_(text), layers_(renderer) {}

    // Clears to the list's colour and draws every command onto a target of that pixel size.
    // Commands beyond the target's edges are skipped (their pictures are still fetched).
    void Render(const DrawList& list, int width, int height);
    // Draws the list again inside these pixel rectangles only, each cleared first; the rest of the
    // target keeps what it showed.
    void RenderRegions(const DrawList& list, int width, int height, const std::vector<SDL_Rect>& regions);
    // The pixels a command may touch on a target of that size (with a pixel to spare for rounding).
    DrawBox PixelBounds(const DrawCommand& cmd, const DrawList& list, int width, int height);
    // The commands the last Render drew.
    int drawn() const { return drawn_; }
    // The pictures of layered commands kept.
    const LayerPictures& layers() const { return layers_; }

private:
    void Clear(const DrawList& list, const SDL_Rect* region);
    // Draws one command; `region` is the clip rectangle in force (null: the whole target).
    void Draw(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region);
    // A layered command: its picture, drawn when new or changed, or its commands one by one.
    void DrawLayer(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region);
    void DrawTriangles(const DrawCommand& cmd, SDL_Texture* texture, const ViewTransform& view);
    DrawBox PixelBounds(const DrawCommand& cmd, const ViewTransform& view);
    template <typename ToVertex>
    bool Blit(const DrawCommand& cmd, SDL_Texture* texture, ToVertex&& vertex);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    LayerPictures layers_;
    std::vector<SDL_Vertex> scratch_;
    int drawn_ = 0;
};

}  // namespace engine::sdl
