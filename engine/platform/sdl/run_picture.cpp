// RunPicture: reading the words once to find where each row starts, then copying rectangles from them.
#include "engine/platform/sdl/run_picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/sdl/quad_blit.h"

namespace engine::sdl {

namespace {

// Packs ARGB pixels into 32-bit words and copies rectangles back out without unpacking the whole
// picture. RunWords treats the picture as one sequence of pixels, so an entry may cross from one
// row into the next. RunPicture::From checks such words and notes for each row the entry it starts
// in and how many of that entry's pixels come before it. CopyTo relies on those checks and indexes
// the words without testing bounds again, and CopyRunsOnto uses it to draw an opaque, unscaled
// quad on a surface.
constexpr std::size_t kShortestRun = 4;
constexpr std::uint32_t kOpaque = 0xff000000u;

// The lowest bit of an opening word tells the kinds apart: 1 for a run, followed by one pixel, 0
// for a stretch, followed by all its pixels. The other 31 bits are the count.
bool IsRun(std::uint32_t word) { return (word & 1) != 0; }
std::size_t CountOf(std::uint32_t word) { return word >> 1; }
// The word after a run or stretch opening at `i`.
std::size_t Next(const std::vector<std::uint32_t>& words, std::size_t i) {
    return i + 1 + (IsRun(words[i]) ? 1 : CountOf(words[i]));
}

}  // namespace

// Five pixels A, then B and C, become 11, A, 4, B, C: 5 << 1 | 1 opens the run and 2 << 1 the
// stretch.
std::vector<std::uint32_t> RunWords(const std::uint32_t* pixels, std::size_t n) {
    std::vector<std::uint32_t> out;
    auto runAt = [&](std::size_t i) {
        std::size_t j = i + 1;
        while (j < n && pixels[j] == pixels[i]) ++j;
        return j - i;
    };
    for (std::size_t i = 0; i < n;) {
        // Breaking a stretch for a run can cost three words: the run's two and one to open the
        // next stretch. Three equal pixels would gain nothing by that, four save a word.
        if (std::size_t run = runAt(i); run >= kShortestRun) {
            out.push_back(static_cast<std::uint32_t>(run << 1 | 1));
            out.push_back(pixels[i]);
            i += run;
            continue;
        }
        // The pixel at `i` starts no long run, so the stretch takes at least one pixel and the
        // outer loop moves on.
        std::size_t end = i;
        while (end < n && runAt(end) < kShortestRun) ++end;
        out.push_back(static_cast<std::uint32_t>((end - i) << 1));
        out.insert(out.end(), pixels + i, pixels + end);
        i = end;
    }
    return out;
}

std::optional<std::vector<std::uint32_t>> SurfaceRunWords(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return std::nullopt;
    const std::size_t w = static_cast<std::size_t>(argb->w), h = static_cast<std::size_t>(argb->h);
    std::optional<std::vector<std::uint32_t>> words;
    if (!SDL_MUSTLOCK(argb) || SDL_LockSurface(argb) == 0) {
        // Rows with padding are packed first, as the padding would otherwise be encoded as pixels.
        if (static_cast<std::size_t>(argb->pitch) == w * 4) {
            words = RunWords(static_cast<const std::uint32_t*>(argb->pixels), w * h);
        } else {
            std::vector<std::uint32_t> pixels(w * h);
            for (std::size_t y = 0; y < h; ++y)
                std::memcpy(pixels.data() + y * w, static_cast<const char*>(argb->pixels) + y * static_cast<std::size_t>(argb->pitch), w * 4);
            words = RunWords(pixels.data(), pixels.size());
        }
        if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    }
    // Only the converted copy is freed, also when locking failed; the caller's surface stays the
    // caller's.
    if (argb != surface) SDL_FreeSurface(argb);
    return words;
}

// The numbers are stored in the machine's own byte order, at the offsets ReadRunHeader takes them
// from.
void PutRunHeader(unsigned char (&header)[kRunHeaderBytes], const RunMagic& magic, int w, int h, std::uint32_t wordBytes) {
    const std::uint32_t fw = static_cast<std::uint32_t>(w), fh = static_cast<std::uint32_t>(h);
    std::memcpy(header, magic, 4);
    std::memcpy(header + 4, &fw, 4);
    std::memcpy(header + 8, &fh, 4);
    std::memcpy(header + 12, &wordBytes, 4);
}

std::optional<std::uint32_t> ReadRunHeader(std::FILE* in, const RunMagic& magic, int w, int h) {
    unsigned char header[kRunHeaderBytes];
    if (std::fread(header, 1, kRunHeaderBytes, in) != kRunHeaderBytes || std::memcmp(header, magic, 4) != 0) return std::nullopt;
    std::uint32_t fw = 0, fh = 0, wordBytes = 0;
    std::memcpy(&fw, header + 4, 4);
    std::memcpy(&fh, header + 8, 4);
    std::memcpy(&wordBytes, header + 12, 4);
    // The dearest entry is a single pixel in two words, so valid words take at most 8 bytes a
    // pixel: 800 for a 10 x 10 picture. This bounds what a caller allocates on the header's word.
    if (fw != static_cast<std::uint32_t>(w) || fh != static_cast<std::uint32_t>(h) || wordBytes % 4 != 0 ||
        std::uint64_t{wordBytes} > std::uint64_t{fw} * fh * 8)
        return std::nullopt;
    return wordBytes;
}

std::optional<RunPicture> RunPicture::From(std::vector<std::uint32_t> words, int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    RunPicture p;
    p.width_ = w;
    p.height_ = h;
    p.rows_.reserve(static_cast<std::size_t>(h));
    const std::size_t total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::size_t at = 0;  // the pixel the next run or stretch starts at
    for (std::size_t i = 0; i < words.size();) {
        const std::size_t count = CountOf(words[i]);
        // `at` never passes `total`, so the subtraction cannot wrap. An entry must hold at least
        // one pixel, stay within the picture and have all its words present.
        if (count == 0 || count > total - at || i + 1 + (IsRun(words[i]) ? 1 : count) > words.size()) return std::nullopt;
        // Adds each row whose first pixel lies in this entry. At width 4, a run of 5 followed by a
        // stretch of 7 gives rows (word 0, skip 0), (word 0, skip 4) and (word 2, skip 3).
        for (std::size_t row = p.rows_.size(); row * static_cast<std::size_t>(w) < at + count; ++row)
            p.rows_.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(row * static_cast<std::size_t>(w) - at)});
        // Looks at pixel words only, one for a run; a single pixel with alpha below 255 makes the
        // picture not opaque.
        for (std::size_t k = i + 1; k < Next(words, i); ++k) p.opaque_ = p.opaque_ && (words[k] & kOpaque) == kOpaque;
        at += count;
        i = Next(words, i);
    }
    // Words that end early would leave later rows without an entry in `rows_`.
    if (at != total) return std::nullopt;
    p.words_ = std::move(words);
    return p;
}

void RunPicture::CopyTo(void* pixels, int pitch, int sx, int sy, int w, int h) const {
    // Comparing with `width_ - w` avoids the overflow that `sx + w` could have. A rectangle not
    // wholly inside the picture copies nothing.
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx > width_ - w || sy > height_ - h) return;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        std::size_t i = rows_[static_cast<std::size_t>(sy + y)].word;
        std::size_t skip = rows_[static_cast<std::size_t>(sy + y)].skip + static_cast<std::size_t>(sx);
        // `sx` may reach beyond the entry the row starts in. With the rows above, row 1 and sx 2
        // give skip 6: past the run of 5, to the second pixel of the stretch.
        while (skip >= CountOf(words_[i])) {
            skip -= CountOf(words_[i]);
            i = Next(words_, i);
        }
        for (std::size_t left = static_cast<std::size_t>(w); left > 0; i = Next(words_, i), skip = 0) {
            // Cuts an entry at the rectangle's right edge, since it may go on into the next row.
            // Only the first entry can begin part way in, so `skip` is 0 after it.
            const std::size_t part = std::min(CountOf(words_[i]) - skip, left);
            if (IsRun(words_[i]))
                std::fill_n(out, part, words_[i + 1]);
            else
                std::copy_n(&words_[i + 1 + skip], part, out);
            out += part;
            left -= part;
        }
    }
}

// True means nothing is left to draw, also when the quad is wholly clipped away; false means
// nothing was drawn and the quad needs another way.
bool CopyRunsOnto(SDL_Surface& surface, const RunPicture& picture, const QuadBlit& quad, const SDL_Rect* clip) {
    const SDL_Rect dst = CoveredPixels(quad.dst);
    const Uint32 format = surface.format->format;
    // The copy overwrites without blending, so the picture must be opaque. Both formats keep red,
    // green and blue in the same bits of a 32-bit pixel, so words are copied unchanged.
    if (!IsPlainCopy(quad, dst) || !picture.opaque() || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)) return false;
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_Rect area{0, 0, surface.w, surface.h};
    if (clip && !SDL_IntersectRect(clip, &area, &area)) return true;
    if (!SDL_IntersectRect(&dst, &area, &area)) return true;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    char* at = static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(area.y) * surface.pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
    // Moves the source by as much as clipping cut from the left and top: with dst.x at -10 and
    // area.x at 0, copying starts 10 texels further in.
    picture.CopyTo(at, surface.pitch, quad.src.x + area.x - dst.x, quad.src.y + area.y - dst.y, area.w, area.h);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine::sdl
