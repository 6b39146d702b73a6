// RasterCache: SVG pictures already drawn at a size, kept on disk so that a later start need not draw them again.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// One file per picture and size, named by the source's path, length and modification time, so an
// edited picture is drawn anew. A missing, short or foreign cache file is simply not used.
// The folder keeps at most `limit` bytes: a file used is marked as used now (its modification
// time), and storing drops the files used longest ago until the rest fit.
class RasterCache {
public:
    static constexpr std::size_t kDefaultLimit = 32u << 20;

    RasterCache() = default;
    explicit RasterCache(std::string folder, std::size_t limit = kDefaultLimit) : folder_(std::move(folder)), limit_(limit) {}
    bool enabled() const { return !folder_.empty(); }

    // The picture of `source` drawn at w x h, or null.
    SDL_Surface* Load(const std::string& source, int w, int h) const;
    // The same straight into a new texture of `renderer`, with no surface in between when it can.
    SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& source, int w, int h) const;
    // Keeps a drawn picture; failures only cost the next start its time.
    void Store(const std::string& source, SDL_Surface* surface) const;

private:
    std::string FileFor(const std::string& source, int w, int h) const;
    // The opened file of `source` at w x h with its header checked, its pixel format in `format`.
    std::FILE* Open(const std::string& source, int w, int h, unsigned& format) const;
    void Trim(const std::string& keep) const;
    std::string folder_;
    std::size_t limit_ = kDefaultLimit;
};

}  // namespace engine::sdl
