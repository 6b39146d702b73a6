// RasterCache: SVG pictures already drawn at a size, kept on disk so that a later start need not draw them again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/platform/sdl/run_picture.h"

namespace engine::sdl {

// One file per picture and size, named by the source's path, length and modification time, so an
// edited picture is drawn anew. A file holds the picture's words (RunWords): a background takes a
// small part of its pixels. A missing, short, foreign or damaged cache file is simply not used.
// The folder keeps at most `limit` bytes, its own temporaries counted: a file used is marked as used
// now (its modification time), and storing drops the files used longest ago until the rest fit. A
// temporary older than a minute is one a killed run left; it goes when the cache is opened.
class RasterCache {
public:
    static constexpr std::size_t kDefaultLimit = 32u << 20;

    RasterCache() = default;
    // Opening the folder removes the temporaries killed runs left there and trims it to `limit`.
    explicit RasterCache(std::string folder, std::size_t limit = kDefaultLimit);
    // Temporaries younger than this may belong to a copy of the app drawing right now.
    static constexpr int kStaleTemporarySeconds = 60;
    bool enabled() const { return !folder_.empty(); }

    // The picture of `source` drawn at w x h, or none.
    std::optional<RunPicture> Load(const std::string& source, int w, int h) const;
    // Keeps a drawn picture; failures only cost the next start its time.
    void Store(const std::string& source, const RunPicture& picture) const;

private:
    std::string FileFor(const std::string& source, int w, int h) const;
    // The opened file of `source` at w x h with its header checked, the length of its words in `wordBytes`.
    std::FILE* Open(const std::string& source, int w, int h, std::uint32_t& wordBytes) const;
    void Trim(const std::string& keep) const;
    std::string folder_;
    std::size_t limit_ = kDefaultLimit;
};

}  // namespace engine::sdl
