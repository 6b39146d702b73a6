// DrawListRenderer: draws a frame's draw list on an SDL renderer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_diff.h"
#include "engine/platform/sdl/layer_pictures.h"
#include "engine/platform/sdl/prepared_pictures.h"
#include "engine/platform/sdl/text_renderer.h"
#include "engine/platform/sdl/texture_cache.h"

#include <SDL.h>

namespace engine::sdl {

class ViewTransform;

// Draws a frame's draw list on an SDL renderer: triangles with their textures and colours, text
// through the text renderer, back to front as the list orders them.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);

    // Clears to the list's colour and draws every command onto a target of that pixel size.
    // Commands beyond the target's edges are skipped (their pictures are still fetched).
    void Render(const DrawList& list, int width, int height);
    // Draws the list again inside these pixel rectangles only, each cleared first; the rest of the
    // target keeps what it showed.
    void RenderRegions(const DrawList& list, int width, int height, const std::vector<SDL_Rect>& regions);
    // The pixels a command may touch on a target of that size (with a pixel to spare for rounding).
    DrawBox PixelBounds(const DrawCommand& cmd, const DrawList& list, int width, int height);
    // Moves the corners of every picture drawn as a plain copy onto the whole pixels the copy covers:
    // it looks the same, and a picture drifting by less than a pixel leaves the list as it was.
    void SnapToPixels(DrawList& list, int width, int height);
    // Loads the pictures of the commands an opaque cover hides (see FirstUncovered), so that they
    // are ready before the cover fades.
    void LoadCovered(const DrawList& list, int width, int height);
    // The surface the renderer draws on while no texture is its target: pictures kept as runs are
    // copied straight onto it (without one, they are made textures when first drawn).
    void DrawRunsOnto(std::function<SDL_Surface*()> surface) { runsSurface_ = std::move(surface); }
    // A new screen: what was prepared for the last one goes.
    void NewScreen() { prepared_.Clear(); }
    // The commands the last Render drew.
    int drawn() const { return drawn_; }
    const PreparedPictures& prepared() const { return prepared_; }
    // The pictures of layered commands kept.
    const LayerPictures& layers() const { return layers_; }

private:
    void Clear(const DrawList& list, const SDL_Rect* region);
    // Whether the command is drawn as an opaque copy over every pixel of `area`.
    bool CoversOpaque(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect& area);
    // Draws one command; `region` is the clip rectangle in force (null: the whole target).
    void Draw(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region);
    // A layered command: its picture, drawn when new or changed, or its commands one by one.
    void DrawLayer(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region);
    // A command's triangles drawn with this texture (its own, or a layer's picture).
    // `visible`: the texture's texels that show, where known.
    void DrawCommandWith(const DrawCommand& cmd, SDL_Texture* texture, const ViewTransform& view, const SDL_Rect* region,
                         const SDL_Rect* visible = nullptr);
    DrawBox PixelBounds(const DrawCommand& cmd, const ViewTransform& view);
    // A picture kept as runs copied onto the target; false when it cannot be so.
    bool CopyRuns(const DrawCommand& cmd, const RunPicture& runs, const ViewTransform& view, const SDL_Rect* region);
    template <typename ToVertex>
    bool Blit(const DrawCommand& cmd, SDL_Texture* texture, ToVertex&& vertex, const SDL_Rect* region);
    void DrawTriangles(const SDL_Vertex* v, std::size_t count, SDL_Texture* texture);
    // A turned quad (six vertices, in pixels) drawn as its prepared texture; false when it cannot be.
    bool DrawPrepared(const std::string& key, SDL_Texture* texture, const SDL_Vertex* v, const SDL_Rect* region);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    LayerPictures layers_;
    std::vector<SDL_Vertex> scratch_, turned_, vertices_;
    std::vector<DrawBox> boxes_;
    int drawn_ = 0;
    // Only for SDL's software renderer: a GPU draws turned and scaled pictures at no extra cost.
    bool prepare_ = false;
    PreparedPictures prepared_;
    std::function<SDL_Surface*()> runsSurface_;
};

}  // namespace engine::sdl
