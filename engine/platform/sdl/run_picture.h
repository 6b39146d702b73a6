// RunPicture: a picture kept as runs of its pixels, and laid out again from them a rectangle at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace engine::sdl {

struct QuadBlit;

// The words of a picture, ARGB8888 in row order: runs (the count shifted left with the low bit set,
// then the pixel) and stretches of single pixels (the count shifted left, then the pixels).
std::vector<std::uint32_t> RunWords(const std::uint32_t* pixels, std::size_t count);
// The words of a surface's pixels, read as ARGB8888 whatever its format; none when it cannot be read.
std::optional<std::vector<std::uint32_t>> SurfaceRunWords(SDL_Surface* surface);

// A file of a picture's words opens with four bytes of magic, then its width, its height and the
// words' length in bytes, four bytes each.
inline constexpr std::size_t kRunHeaderBytes = 16;
using RunMagic = char[4];
void PutRunHeader(unsigned char (&header)[kRunHeaderBytes], const RunMagic& magic, int w, int h, std::uint32_t wordBytes);
// The words' length from such a header read from `in`, when it has this magic, says w x h and gives
// whole words, no more than two a pixel (the most any picture's words take); none else.
std::optional<std::uint32_t> ReadRunHeader(std::FILE* in, const RunMagic& magic, int w, int h);

// A picture held as its words. A background of flat colours and gradients takes a fiftieth of its
// pixels so, and any rectangle of it is laid out again at about the cost of copying its pixels:
// where only a copy of it is drawn, its pixels need never be held whole.
class RunPicture {
public:
    // The words as a w x h picture; none unless they fill it exactly.
    static std::optional<RunPicture> From(std::vector<std::uint32_t> words, int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    // No pixel of it is transparent.
    bool opaque() const { return opaque_; }
    std::size_t bytes() const { return words_.size() * 4 + rows_.size() * sizeof(RowStart); }
    std::size_t pixelBytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }
    const std::vector<std::uint32_t>& words() const { return words_; }
    // Lays out the w x h pixels from (sx, sy) on into rows `pitch` bytes apart; nothing when that
    // rectangle does not lie inside the picture.
    void CopyTo(void* pixels, int pitch, int sx, int sy, int w, int h) const;

private:
    // Where a row's first pixel lies: the word opening its run or stretch, and the pixels before it there.
    struct RowStart {
        std::uint32_t word;
        std::uint32_t skip;
    };
    RunPicture() = default;

    std::vector<std::uint32_t> words_;
    std::vector<RowStart> rows_;
    int width_ = 0, height_ = 0;
    bool opaque_ = true;
};

// Copies the picture onto an ARGB8888 or XRGB8888 surface where `quad` places it, inside `clip`
// (null: all of the surface). Only a plain copy: false, with nothing drawn, when the quad scales,
// mirrors or tints it, or when the picture or surface is not one that a copy can serve.
bool CopyRunsOnto(SDL_Surface& surface, const RunPicture& picture, const QuadBlit& quad, const SDL_Rect* clip);

}  // namespace engine::sdl
