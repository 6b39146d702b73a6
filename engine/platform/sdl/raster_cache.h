// RasterCache: SVG pictures already drawn at a size, kept on disk so that a later start need not draw them again.
#pragma once
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// One file per picture and size, named by the source's path, length and modification time, so an
// edited picture is drawn anew. A missing, short or foreign cache file is simply not used.
class RasterCache {
public:
    RasterCache() = default;
    explicit RasterCache(std::string folder) : folder_(std::move(folder)) {}
    bool enabled() const { return !folder_.empty(); }

    // The picture of `source` drawn at w x h, or null.
    SDL_Surface* Load(const std::string& source, int w, int h) const;
    // Keeps a drawn picture; failures only cost the next start its time.
    void Store(const std::string& source, SDL_Surface* surface) const;

private:
    std::string FileFor(const std::string& source, int w, int h) const;
    std::string folder_;
};

}  // namespace engine::sdl
