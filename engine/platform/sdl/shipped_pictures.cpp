// Pictures drawn by the build: their pixels deflated, inflated straight into their textures.
#include "engine/platform/sdl/shipped_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef ABJAD_HAVE_ZLIB
#include <zlib.h>
#endif

#include "engine/platform/sdl/regular_file.h"
#include "engine/platform/sdl/texture_fill.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {

namespace {

constexpr float kMinRasterScale = 0.25f, kMaxRasterScale = 2.0f;
// A header of magic, width, height and the length of the pixel words, then those words (RunWords)
// as one raw deflate stream. Pictures of flat colours and gradients shrink below their PNG size, and reading one costs the
// inflating of a few kilobytes and then little more than filling memory, no filters or checksum
// (a damaged stream, a wrong length or anything after the stream is still refused).
constexpr char kMagic[4] = {'A', 'B', 'Z', '3'};
constexpr int kRawDeflate = -15;
constexpr std::size_t kHeaderBytes = 16;
#ifdef ABJAD_HAVE_ZLIB
bool Inflate(const std::vector<unsigned char>& packed, std::vector<std::uint32_t>& words) {
    z_stream z{};
    if (inflateInit2(&z, kRawDeflate) != Z_OK) return false;
    z.next_in = const_cast<unsigned char*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<unsigned char*>(words.data());
    z.avail_out = static_cast<uInt>(words.size() * 4);
    const int status = inflate(&z, Z_FINISH);
    const bool ok = status == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
    inflateEnd(&z);
    return ok;
}
#endif

}  // namespace

float ClampRasterScale(float scale) {
    return std::isfinite(scale) ? std::clamp(scale, kMinRasterScale, kMaxRasterScale) : 1.0f;
}

float RasterScaleFor(int screenWidth, int screenHeight) {
    return ClampRasterScale(std::min(screenWidth / Canvas::kReferenceWidth, screenHeight / Canvas::kReferenceHeight));
}

std::pair<int, int> RasterSize(std::pair<int, int> declared, float scale) {
    return {std::max(1, static_cast<int>(std::lround(declared.first * scale))),
            std::max(1, static_cast<int>(std::lround(declared.second * scale)))};
}

SDL_Surface* DrawSvg(SDL_RWops* rw, int w, int h) {
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (!drawn) return nullptr;
    if (drawn->w == w && drawn->h == h && drawn->format->format == SDL_PIXELFORMAT_ARGB8888) return drawn;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (exact) {
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_Rect part{0, 0, std::min(w, drawn->w), std::min(h, drawn->h)};
        SDL_BlitSurface(drawn, &part, exact, nullptr);
    }
    SDL_FreeSurface(drawn);
    return exact;
}

std::string ShippedPictureFile(const std::string& assetFolder, const std::string& key, int w, int h) {
    return assetFolder + "/drawn/" + key + "." + std::to_string(w) + "x" + std::to_string(h) + ".zpx";
}

std::optional<RunPicture> LoadShippedRuns(const std::string& file, int w, int h) {
#ifdef ABJAD_HAVE_ZLIB
    std::FILE* in = OpenRegularFile(file);
    if (!in) return std::nullopt;
    unsigned char header[kHeaderBytes];
    std::uint32_t fw = 0, fh = 0, wordBytes = 0;
    bool ok = std::fread(header, 1, kHeaderBytes, in) == kHeaderBytes && std::memcmp(header, kMagic, 4) == 0;
    if (ok) {
        std::memcpy(&fw, header + 4, 4);
        std::memcpy(&fh, header + 8, 4);
        std::memcpy(&wordBytes, header + 12, 4);
        // At most a word of count for each pixel besides the pixel itself.
        ok = fw == static_cast<std::uint32_t>(w) && fh == static_cast<std::uint32_t>(h) && wordBytes % 4 == 0 &&
             wordBytes <= std::uint64_t{fw} * fh * 8;
    }
    std::vector<unsigned char> packed;
    if (ok) {
        unsigned char chunk[1 << 16];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) packed.insert(packed.end(), chunk, chunk + got);
    }
    std::fclose(in);
    std::vector<std::uint32_t> words(ok ? wordBytes / 4 : 0);
    if (!ok || !Inflate(packed, words)) return std::nullopt;
    return RunPicture::From(std::move(words), w, h);
#else
    (void)file, (void)w, (void)h;
    return std::nullopt;
#endif
}

SDL_Texture* TextureFromRuns(SDL_Renderer* renderer, const RunPicture& picture) {
    return TextureFromRows(renderer, picture.width(), picture.height(), [&](void* pixels, int pitch) {
        picture.CopyTo(pixels, pitch, 0, 0, picture.width(), picture.height());
        return true;
    });
}

SDL_Texture* LoadShippedPicture(SDL_Renderer* renderer, const std::string& file, int w, int h) {
    auto runs = LoadShippedRuns(file, w, h);
    return runs ? TextureFromRuns(renderer, *runs) : nullptr;
}

bool WriteShippedPicture(SDL_Surface* surface, const std::string& file) {
#ifdef ABJAD_HAVE_ZLIB
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const std::uint32_t w = static_cast<std::uint32_t>(argb->w), h = static_cast<std::uint32_t>(argb->h);
    const std::size_t row = std::size_t{w} * 4;
    std::vector<unsigned char> pixels(row * h);
    for (std::uint32_t y = 0; y < h; ++y)
        std::memcpy(pixels.data() + y * row, static_cast<const char*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch, row);
    SDL_FreeSurface(argb);
    const std::vector<std::uint32_t> words = RunWords(reinterpret_cast<const std::uint32_t*>(pixels.data()), std::size_t{w} * h);
    const std::uint32_t wordBytes = static_cast<std::uint32_t>(words.size() * 4);
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflate, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<unsigned char> packed(deflateBound(&z, wordBytes));
    z.next_in = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(words.data()));
    z.avail_in = wordBytes;
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    const bool deflated = deflate(&z, Z_FINISH) == Z_STREAM_END;
    const std::size_t packedSize = z.total_out;
    deflateEnd(&z);
    if (!deflated) return false;
    unsigned char header[kHeaderBytes];
    std::memcpy(header, kMagic, 4);
    std::memcpy(header + 4, &w, 4);
    std::memcpy(header + 8, &h, 4);
    std::memcpy(header + 12, &wordBytes, 4);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(header, 1, kHeaderBytes, out) == kHeaderBytes && std::fwrite(packed.data(), 1, packedSize, out) == packedSize;
    return std::fclose(out) == 0 && ok;
#else
    (void)surface, (void)file;
    return false;
#endif
}

}  // namespace engine::sdl
