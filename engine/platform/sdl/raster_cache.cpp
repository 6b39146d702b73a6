// RasterCache: raw pixels with a small header, written beside under a temporary name and renamed.
#include "engine/platform/sdl/raster_cache.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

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

SDL_Surface* RasterCache::Load(const std::string& source, int w, int h) const {
    if (!enabled() || w <= 0 || h <= 0) return nullptr;
    const std::string file = FileFor(source, w, h);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    unsigned char header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes) || std::memcmp(header, kMagic, 4) != 0) return nullptr;
    std::uint32_t fw, fh, format;
    std::memcpy(&fw, header + 4, 4);
    std::memcpy(&fh, header + 8, 4);
    std::memcpy(&format, header + 12, 4);
    if (fw != static_cast<std::uint32_t>(w) || fh != static_cast<std::uint32_t>(h) || SDL_BITSPERPIXEL(format) != 32)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!s) return nullptr;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    bool ok = true;
    if (static_cast<std::size_t>(s->pitch) == row) {
        ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels), static_cast<std::streamsize>(row * h)));
    } else {
        for (int y = 0; y < h && ok; ++y)
            ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                                           static_cast<std::streamsize>(row)));
    }
    // Exactly the pixels and nothing after them: anything else is not a file we wrote.
    if (!ok || in.peek() != std::char_traits<char>::eof()) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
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
    if (std::rename(tmp.c_str(), file.c_str()) != 0) std::filesystem::remove(tmp, ec);
}

}  // namespace engine::sdl
