// RasterCache: raw pixels with a small header, written beside under a temporary name and renamed.
#include "engine/platform/sdl/raster_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/sdl/regular_file.h"
#include "engine/platform/sdl/texture_fill.h"

namespace engine::sdl {

namespace {

constexpr char kMagic[4] = {'A', 'B', 'R', '1'};
constexpr std::size_t kHeaderBytes = 16;  // magic, width, height, SDL pixel format

std::uint64_t Fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string RasterCache::FileFor(const std::string& source, int w, int h) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto size = fs::file_size(source, ec);
    if (ec) return "";
    auto stamp = fs::last_write_time(source, ec);
    if (ec) return "";
    std::string id = fs::absolute(source, ec).string() + '\n' + std::to_string(size) + '\n' +
                     std::to_string(static_cast<long long>(stamp.time_since_epoch().count())) + '\n' + std::to_string(w) + 'x' + std::to_string(h);
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(Fnv(id)));
    return folder_ + "/" + name;
}

std::FILE* RasterCache::Open(const std::string& source, int w, int h, unsigned& format) const {
    if (!enabled() || w <= 0 || h <= 0) return nullptr;
    const std::string file = FileFor(source, w, h);
    if (file.empty()) return nullptr;
    std::FILE* in = OpenRegularFile(file);
    if (!in) return nullptr;
    unsigned char header[kHeaderBytes];
    std::uint32_t fw = 0, fh = 0, ff = 0;
    struct stat info {};
    bool ok = std::fread(header, 1, kHeaderBytes, in) == kHeaderBytes && std::memcmp(header, kMagic, 4) == 0;
    if (ok) {
        std::memcpy(&fw, header + 4, 4);
        std::memcpy(&fh, header + 8, 4);
        std::memcpy(&ff, header + 12, 4);
        // Exactly the header and the pixels, nothing more or less: anything else is not a file we wrote.
        ok = fw == static_cast<std::uint32_t>(w) && fh == static_cast<std::uint32_t>(h) && SDL_BITSPERPIXEL(ff) == 32 &&
             ::fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode) &&
             static_cast<std::uint64_t>(info.st_size) == kHeaderBytes + std::uint64_t{fw} * fh * 4;
    }
    if (!ok) {
        std::fclose(in);
        return nullptr;
    }
    // Marks the file as used now, so the files trimmed first are those used longest ago.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
    format = ff;
    return in;
}

namespace {

bool ReadRows(std::FILE* in, void* pixels, int pitch, int w, int h) {
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    if (static_cast<std::size_t>(pitch) == row) return std::fread(pixels, 1, row * h, in) == row * h;
    for (int y = 0; y < h; ++y)
        if (std::fread(static_cast<char*>(pixels) + static_cast<std::size_t>(y) * pitch, 1, row, in) != row) return false;
    return true;
}

}  // namespace

SDL_Surface* RasterCache::Load(const std::string& source, int w, int h) const {
    unsigned format = 0;
    std::FILE* in = Open(source, w, h, format);
    if (!in) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (s && !ReadRows(in, s->pixels, s->pitch, w, h)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    std::fclose(in);
    return s;
}

SDL_Texture* RasterCache::LoadTexture(SDL_Renderer* renderer, const std::string& source, int w, int h) const {
    unsigned format = 0;
    std::FILE* in = Open(source, w, h, format);
    if (!in) return nullptr;
    SDL_Texture* texture = nullptr;
    if (format == SDL_PIXELFORMAT_ARGB8888) {
        texture = TextureFromRows(renderer, w, h, [&](void* pixels, int pitch) {
            return ReadRows(in, pixels, pitch, w, h) ? Filled::Unknown : Filled::Failed;
        });
    } else if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {
        if (ReadRows(in, s->pixels, s->pitch, w, h)) texture = SDL_CreateTextureFromSurface(renderer, s);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    std::fclose(in);
    return texture;
}

void RasterCache::Trim(const std::string& keep) const {
    namespace fs = std::filesystem;
    struct File {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e) || it->path().extension() != ".raster") continue;
        File f{it->path(), it->last_write_time(e), it->file_size(e)};
        if (e) continue;
        total += f.bytes;
        if (f.path.string() != keep) files.push_back(std::move(f));
    }
    if (total <= limit_) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        if (total <= limit_) break;
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
}

void RasterCache::Store(const std::string& source, SDL_Surface* surface) const {
    if (!enabled() || !surface || surface->format->BitsPerPixel != 32) return;
    const std::string file = FileFor(source, surface->w, surface->h);
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string tmp = file + ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        unsigned char header[kHeaderBytes];
        std::memcpy(header, kMagic, 4);
        std::uint32_t w = static_cast<std::uint32_t>(surface->w), h = static_cast<std::uint32_t>(surface->h),
                      format = surface->format->format;
        std::memcpy(header + 4, &w, 4);
        std::memcpy(header + 8, &h, 4);
        std::memcpy(header + 12, &format, 4);
        out.write(reinterpret_cast<const char*>(header), kHeaderBytes);
        for (int y = 0; y < surface->h; ++y)
            out.write(static_cast<const char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                      static_cast<std::streamsize>(surface->w) * 4);
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(tmp, ec);
        return;
    }
    Trim(file);
}

}  // namespace engine::sdl
