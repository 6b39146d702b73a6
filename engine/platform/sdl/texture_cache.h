// The textures of the asset folder's pictures, each made once, when first drawn.
#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/platform/sdl/raster_cache.h"
#include "engine/platform/sdl/run_picture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// Every picture of the asset folder as a texture, loaded once on first use. A missing or broken
// file logs one warning and is drawn as a checkered placeholder from then on. Past a memory
// budget, the textures used longest ago (never those of the frame being drawn) are let go and
// made again when next drawn, so a long session of many screens and letters stays small.
// On SDL's software renderer, a large opaque SVG picture (the build's drawing, the raster cache's or
// one drawn now) that its runs hold in a small part of its pixels (a background) is kept as those
// runs and no texture, until it is drawn in a way a copy cannot serve.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool placeholder = false;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        // Instead of the texture, when kept as runs.
        std::shared_ptr<const RunPicture> runs = nullptr;
        // Its texels that show, on the software renderer (none known: all of them).
        std::optional<SDL_Rect> visible = std::nullopt;
    };
    static constexpr std::size_t kDefaultBudget = 16u << 20;

    TextureCache(SDL_Renderer* renderer, std::string assetFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture, rasterised or loaded on the first call.
    const Entry& Get(const std::string& key);
    // The picture's texture, made from its runs first where it is kept as runs (which then go).
    SDL_Texture* Texture(const std::string& key);
    // From now on `key` is this SVG document, not a file; a texture already made for it is dropped.
    void Define(const std::string& key, std::string svg);
    // The size an SVG picture declares, read from its header without drawing it (none for other
    // pictures and SVGs without plain sizes). A picture already loaded answers with its entry's size.
    std::optional<std::pair<int, int>> DeclaredSize(const std::string& key);
    // SVG pictures are drawn into their textures at this many pixels per declared pixel (the
    // screen's pixels per canvas unit), so they are sharp on big screens and cheap on small ones.
    // Their sprites keep the declared size. Applies to pictures loaded from then on.
    void SetRasterScale(float scale);
    // A folder where drawn SVG pictures are kept between runs (empty: none).
    void SetRasterCache(const std::string& folder) { rasters_ = RasterCache(folder); }
    const std::string& assetFolder() const { return folder_; }
    std::size_t size() const { return entries_.size(); }
    // Drawing a new frame starts: textures fetched from now on belong to it.
    void BeginFrame() { ++frame_; }
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // Lets go of the textures used longest ago (never those of the frame being drawn) until at
    // most `bytes` are kept: a new screen then starts with room for its own pictures.
    void TrimTo(std::size_t bytes);
    // The pixels held by the textures kept now.
    std::size_t bytes() const { return bytes_; }

private:
    Entry Load(const std::string& key);
    void NoteVisible(Entry& e) const;
    SDL_Surface* LoadSvgText(const std::string& svg, std::optional<std::pair<int, int>>& declared) const;
    SDL_Texture* Placeholder();
    void Forget(std::unordered_map<std::string, Entry>::iterator it);


    SDL_Renderer* renderer_;
    bool software_ = false;
    std::string folder_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::string> defined_;
    SDL_Texture* placeholder_ = nullptr;
    float rasterScale_ = 1;
    RasterCache rasters_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultBudget;
};

}  // namespace engine::sdl
