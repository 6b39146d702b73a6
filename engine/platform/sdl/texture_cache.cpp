// Loading pictures into textures: SVGs rasterised at the screen's scale, a placeholder for broken ones.
#include "engine/platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"
#include "engine/platform/sdl/shipped_pictures.h"
#include "engine/platform/sdl/software_renderer.h"
#include "engine/platform/sdl/svg_size.h"
#include "engine/platform/sdl/texture_fill.h"

namespace engine::sdl {

namespace {
constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 16;

bool IsSvg(const std::string& key) { return std::filesystem::path(key).extension() == ".svg"; }

// Runs worth keeping instead of a texture: a large picture (a background) no copy of which needs
// blending, and they are far smaller.
bool KeepAsRuns(const RunPicture& picture) {
    constexpr std::size_t kShrinksAtLeast = 8, kLargeFrom = 128u << 10;
    return picture.opaque() && picture.pixelBytes() >= kLargeFrom && picture.bytes() * kShrinksAtLeast <= picture.pixelBytes();
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetFolder)
    : renderer_(renderer), software_(IsSoftwareRenderer(renderer)), folder_(std::move(assetFolder)) {}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture && e.texture != placeholder_) SDL_DestroyTexture(e.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

const TextureCache::Entry& TextureCache::Get(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUse = frame_;
        return it->second;
    }
    it = entries_.emplace(key, Load(key)).first;
    NoteVisible(it->second);
    it->second.lastUse = frame_;  // before trimming, so the new texture is never the one let go
    bytes_ += it->second.bytes;
    TrimTo(budget_);
    return it->second;
}

SDL_Texture* TextureCache::Texture(const std::string& key) {
    Get(key);
    Entry& e = entries_.find(key)->second;
    if (!e.texture && e.runs) {
        e.texture = TextureFromRuns(renderer_, *e.runs);
        if (!e.texture) return nullptr;
        bytes_ += e.runs->pixelBytes() - e.bytes;
        e.bytes = e.runs->pixelBytes();
        e.runs.reset();
        NoteVisible(e);
    }
    return e.texture;
}

void TextureCache::NoteVisible(Entry& e) const {
    // Only the software renderer's textures can be read back where they lie.
    if (software_ && e.texture && !e.placeholder && !e.visible && !DrawnOpaque(e.texture)) e.visible = VisibleTexels(e.texture);
}

void TextureCache::Define(const std::string& key, std::string svg) {
    if (auto it = entries_.find(key); it != entries_.end()) Forget(it);
    defined_[key] = std::move(svg);
}

void TextureCache::Forget(std::unordered_map<std::string, Entry>::iterator it) {
    if (it->second.texture && it->second.texture != placeholder_) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

// References handed out this frame stay valid: only entries last used in earlier frames go, and
// erasing one element of the map leaves references to the others intact.
void TextureCache::TrimTo(std::size_t bytes) {
    while (bytes_ > bytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.bytes > 0 && it->second.lastUse < frame_ &&
                (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == entries_.end()) return;
        Forget(oldest);
    }
}

SDL_Surface* TextureCache::LoadSvgText(const std::string& svg, std::optional<std::pair<int, int>>& declared) const {
    // Our generated pictures always declare a valid size; a text without one is not a picture we
    // made, and the SVG parser leaks on such junk, so it is refused before parsing.
    if (!(declared = SvgDeclaredSize(svg))) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    auto [w, h] = RasterSize(*declared, rasterScale_);
    SDL_Surface* surface = DrawSvg(rw, w, h);
    SDL_RWclose(rw);
    return surface;
}

std::optional<std::pair<int, int>> TextureCache::DeclaredSize(const std::string& key) {
    if (auto it = entries_.find(key); it != entries_.end())
        return it->second.placeholder ? std::nullopt : std::make_optional(std::make_pair(it->second.width, it->second.height));
    if (auto source = defined_.find(key); source != defined_.end()) return SvgDeclaredSize(source->second);
    if (!IsSvg(key)) return std::nullopt;
    return SvgFileSize(folder_ + "/" + key);
}

void TextureCache::SetRasterScale(float scale) {
    rasterScale_ = ClampRasterScale(scale);
}

TextureCache::Entry TextureCache::Load(const std::string& key) {
    std::string path = folder_ + "/" + key;
    SDL_Surface* surface = nullptr;
    std::optional<std::pair<int, int>> declared;
    std::string why;
    if (auto source = defined_.find(key); source != defined_.end()) {
        surface = LoadSvgText(source->second, declared);
        if (!declared) why = "no valid width, height and view box";
    } else if (FileRead file = ReadRegularFile(path, file_limits::kPicture); !file.ok()) {
        // Read here, never by a loader from the path: a pipe or device there must not hang us.
        why = file.why.empty() ? "no such file" : file.why;
    } else if (!IsSvg(key)) {
        if (SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())))
            surface = IMG_Load_RW(rw, 1);
    } else if (!(declared = SvgDeclaredSize(file.bytes))) {
        why = "no valid width, height and view box";
    } else {
        auto [w, h] = RasterSize(*declared, rasterScale_);
        // Drawing an SVG is the dearest part of a start: the build drew the first screens' pictures
        // at the common sizes, and a picture drawn here once at another size is kept. On the software
        // renderer a large opaque one, wherever it came from, is kept as its runs, copied straight to the screen.
        std::optional<RunPicture> runs = LoadShippedRuns(ShippedPictureFile(folder_, key, w, h), w, h);
        if (!runs) runs = rasters_.Load(path, w, h);
        if (!runs && (surface = LoadSvgText(file.bytes, declared)) && (software_ || rasters_.enabled())) {
            if (auto words = SurfaceRunWords(surface)) runs = RunPicture::From(std::move(*words), w, h);
            if (runs) rasters_.Store(path, *runs);
        }
        if (runs && software_ && KeepAsRuns(*runs)) {
            SDL_FreeSurface(surface);
            return {nullptr, declared->first, declared->second, false, runs->bytes(), 0,
                    std::make_shared<const RunPicture>(std::move(*runs))};
        }
        if (runs && !surface) {
            if (SDL_Texture* texture = TextureFromRuns(renderer_, *runs))
                return {texture, declared->first, declared->second, false, static_cast<std::size_t>(w) * h * 4};
        }
    }
    if (surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        MarkIfOpaque(texture, surface);
        Entry e{texture, declared ? declared->first : surface->w, declared ? declared->second : surface->h, false,
                static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4};
        if (software_ && !DrawnOpaque(texture)) e.visible = VisibleTexels(surface);
        SDL_FreeSurface(surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            return e;
        }
    }
    if (why.empty()) why = IMG_GetError();
    Debug::LogWarning("Missing or broken picture \"" + key + "\" (" + why + "); showing a placeholder");
    return {Placeholder(), 256, 256, true};
}

SDL_Texture* TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Magenta and white checks: impossible to mistake for content.
    Uint32 magenta = SDL_MapRGBA(s->format, 230, 0, 200, 255);
    Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    for (int y = 0; y < kPlaceholderSize; y += kPlaceholderCell)
        for (int x = 0; x < kPlaceholderSize; x += kPlaceholderCell) {
            SDL_Rect cell{x, y, kPlaceholderCell, kPlaceholderCell};
            SDL_FillRect(s, &cell, ((x + y) / kPlaceholderCell) % 2 ? white : magenta);
        }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return placeholder_;
}

}  // namespace engine::sdl
