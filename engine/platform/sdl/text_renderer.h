// TextRenderer: draws the draw list's text commands.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class ViewTransform;

// Draws the text commands: fonts opened once per file and pixel size, each rendered line kept
// as a texture while it is in use.
class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer, std::string assetFolder = "");
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void Draw(const DrawCommand& command, const ViewTransform& view);
    // The pixels the command's lines cover, as they would be drawn (text may run out of its
    // rectangle); false when it draws nothing.
    bool Bounds(const DrawCommand& command, const ViewTransform& view, float& xMin, float& yMin, float& xMax, float& yMax);
    // Drops line textures that went unused for a while; call once a frame.
    void EndFrame();

    // The font file for a font name: the app's font (Andika) for "", else a file of that name.
    std::string ResolveFontFile(const std::string& name);
    std::size_t cachedLines() const { return lines_.size(); }

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(const std::string& name, int pixels);
    const Line* Render(TTF_Font* font, const std::string& key, const std::string& text);
    // Calls `line(texture, corners)` for each line of the command, laid out as drawn.
    template <typename OnLine>
    void Layout(const DrawCommand& command, const ViewTransform& view, OnLine&& line);

    SDL_Renderer* renderer_;
    std::string assetFolder_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, std::string> fontFiles_;
    std::set<std::string> warned_;
    std::unordered_map<std::string, Line> lines_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
