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

#include "engine/platform/sdl/texture_fill.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {

namespace {

constexpr float kMinRasterScale = 0.25f, kMaxRasterScale = 2.0f;
// A header of magic, width and height, then the ARGB8888 rows as one raw deflate stream: smaller than
// a PNG of these pictures and three times faster to read, with no filters to undo and no checksum
// (a damaged stream or a wrong length is still refused).
constexpr char kMagic[4] = {'A', 'B', 'Z', '2'};
constexpr int kRawDeflate = -15;
constexpr std::size_t kHeaderBytes = 12;

#ifdef ABJAD_HAVE_ZLIB
bool Inflate(std::FILE* in, void* pixels, int pitch, int w, int h) {
    z_stream z{};
    if (inflateInit2(&z, kRawDeflate) != Z_OK) return false;
    unsigned char chunk[1 << 16];
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    int y = 0;
    z.next_out = static_cast<unsigned char*>(pixels);
    z.avail_out = static_cast<uInt>(row);
    int status = Z_OK;
    while (y < h && status == Z_OK) {
        if (z.avail_in == 0) {
            z.avail_in = static_cast<uInt>(std::fread(chunk, 1, sizeof chunk, in));
            z.next_in = chunk;
            if (z.avail_in == 0) break;
        }
        status = inflate(&z, Z_NO_FLUSH);
        if (z.avail_out == 0 && ++y < h) {
            z.next_out = static_cast<unsigned char*>(pixels) + static_cast<std::size_t>(y) * pitch;
            z.avail_out = static_cast<uInt>(row);
        }
    }
    // Every row filled, the stream ending exactly there, and nothing after it: else not a file we wrote.
    if (y == h && status == Z_OK) {
        if (z.avail_in == 0) {
            z.avail_in = static_cast<uInt>(std::fread(chunk, 1, sizeof chunk, in));
            z.next_in = chunk;
        }
        unsigned char spare = 0;
        z.next_out = &spare;
        z.avail_out = 1;
        status = inflate(&z, Z_FINISH);
        if (z.avail_out == 0) status = Z_DATA_ERROR;
    }
    bool ok = y == h && status == Z_STREAM_END && z.avail_in == 0 && std::fgetc(in) == EOF;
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

SDL_Texture* LoadShippedPicture(SDL_Renderer* renderer, const std::string& file, int w, int h) {
#ifdef ABJAD_HAVE_ZLIB
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return nullptr;
    unsigned char header[kHeaderBytes];
    std::uint32_t fw = 0, fh = 0;
    SDL_Texture* texture = nullptr;
    if (std::fread(header, 1, kHeaderBytes, in) == kHeaderBytes && std::memcmp(header, kMagic, 4) == 0) {
        std::memcpy(&fw, header + 4, 4);
        std::memcpy(&fh, header + 8, 4);
        if (fw == static_cast<std::uint32_t>(w) && fh == static_cast<std::uint32_t>(h))
            texture = TextureFromRows(renderer, w, h, [&](void* pixels, int pitch) { return Inflate(in, pixels, pitch, w, h); });
    }
    std::fclose(in);
    return texture;
#else
    (void)renderer, (void)file, (void)w, (void)h;
    return nullptr;
#endif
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
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflate, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<unsigned char> packed(deflateBound(&z, static_cast<uLong>(pixels.size())));
    z.next_in = pixels.data();
    z.avail_in = static_cast<uInt>(pixels.size());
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
