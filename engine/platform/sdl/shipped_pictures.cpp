// Pictures drawn by the build: their pixels as run words, deflated; inflated into runs, and from them into textures.
#include "engine/platform/sdl/shipped_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#ifdef ABJAD_HAVE_ZLIB
#include <zlib.h>
#endif

#include "engine/platform/sdl/regular_file.h"
#include "engine/platform/sdl/run_picture.h"
#include "engine/platform/sdl/texture_fill.h"
#include "engine/ui/canvas.h"

namespace engine::sdl {

namespace {

constexpr float kMinRasterScale = 0.25f, kMaxRasterScale = 2.0f;
// A header of magic, width, height and the length of the pixel words, then those words (RunWords)
// as one raw deflate stream. Pictures of flat colours and gradients shrink below their PNG size, and reading one costs the
// inflating of a few kilobytes and then little more than filling memory, no filters or checksum
// (a damaged stream, a wrong length or anything after the stream is still refused).
constexpr RunMagic kMagic = {'A', 'B', 'Z', '3'};
constexpr int kRawDeflate = -15;

#ifdef ABJAD_HAVE_ZLIB
// Inflates the rest of `in`, which must be one raw deflate stream of exactly `words`' bytes, into
// them, reading the file a piece at a time; false when it is damaged, short, longer or followed by more.
bool InflateInto(std::FILE* in, std::vector<std::uint32_t>& words) {
    z_stream z{};
    if (inflateInit2(&z, kRawDeflate) != Z_OK) return false;
    unsigned char input[1 << 14];
    z.next_out = reinterpret_cast<unsigned char*>(words.data());
    z.avail_out = static_cast<uInt>(words.size() * 4);
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.avail_in == 0) {
            z.next_in = input;
            z.avail_in = static_cast<uInt>(std::fread(input, 1, sizeof input, in));
            if (z.avail_in == 0) break;
        }
        status = inflate(&z, Z_NO_FLUSH);
    }
    unsigned char more = 0;
    const bool ok = status == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0 && std::fread(&more, 1, 1, in) == 0;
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
    const std::optional<std::uint32_t> wordBytes = ReadRunHeader(in, kMagic, w, h);
    if (!wordBytes) {
        std::fclose(in);
        return std::nullopt;
    }
    std::vector<std::uint32_t> words(*wordBytes / 4);
    const bool ok = InflateInto(in, words);
    std::fclose(in);
    if (!ok) return std::nullopt;
    return RunPicture::From(std::move(words), w, h);
#else
    (void)file, (void)w, (void)h;
    return std::nullopt;
#endif
}

SDL_Texture* TextureFromRuns(SDL_Renderer* renderer, const RunPicture& picture) {
    return TextureFromRows(renderer, picture.width(), picture.height(), [&](void* pixels, int pitch) {
        picture.CopyTo(pixels, pitch, 0, 0, picture.width(), picture.height());
        return picture.opaque() ? Filled::Opaque : Filled::SeeThrough;
    });
}

SDL_Texture* LoadShippedPicture(SDL_Renderer* renderer, const std::string& file, int w, int h) {
    auto runs = LoadShippedRuns(file, w, h);
    return runs ? TextureFromRuns(renderer, *runs) : nullptr;
}

bool WriteShippedPicture(SDL_Surface* surface, const std::string& file) {
#ifdef ABJAD_HAVE_ZLIB
    const auto read = SurfaceRunWords(surface);
    if (!read) return false;
    const std::vector<std::uint32_t>& words = *read;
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
    unsigned char header[kRunHeaderBytes];
    PutRunHeader(header, kMagic, surface->w, surface->h, wordBytes);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool ok = std::fwrite(header, 1, kRunHeaderBytes, out) == kRunHeaderBytes && std::fwrite(packed.data(), 1, packedSize, out) == packedSize;
    return std::fclose(out) == 0 && ok;
#else
    (void)surface, (void)file;
    return false;
#endif
}

}  // namespace engine::sdl
