// RenderTarget: a window or an off-screen surface, and screenshots of it.
#include "engine/platform/sdl/render_target.h"

#include <SDL.h>
#ifndef ABJAD_HAVE_ZLIB
#include <SDL_image.h>
#endif

#include <cstdlib>
#include <filesystem>

#include "engine/core/debug.h"

#ifdef ABJAD_HAVE_ZLIB
#include "engine/platform/sdl/png_stream.h"
#include "engine/platform/sdl/screenshot_rows.h"
#endif

namespace engine::sdl {

namespace {

// Why the GL here can only be a software one, before any GL library is loaded (which alone costs
// tens of megabytes); empty when there may be a GPU.
std::string NoGpuReason() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && std::string(forced) != "0")
        return "LIBGL_ALWAYS_SOFTWARE is set";
    std::error_code ec;
    if (!std::filesystem::exists("/dev/dri", ec)) return "there is no GPU device";
#endif
    return "";
}

// The GL renderer's own name when it is a software rasteriser (llvmpipe, softpipe, swrast), else empty.
std::string SoftwareGlName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* gl = glGetString ? glGetString(kGlRenderer) : nullptr;
    if (!gl) return "";
    const std::string glName = reinterpret_cast<const char*>(gl);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glName.find(soft) != std::string::npos) return glName;
    return "";
}

SDL_Renderer* CreateSoftware(SDL_Window* window) {
    // Straight into the window's own surface, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(int width, int height, const std::string& title, Renderer choice) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    std::string why;
    if (choice == Renderer::Software) {
        why = "asked for";
    } else if (choice == Renderer::Auto) {
        why = NoGpuReason();
    }
    if (why.empty()) {
        t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (t->renderer_ && choice == Renderer::Auto) {
            if (std::string soft = SoftwareGlName(t->renderer_); !soft.empty()) {
                SDL_DestroyRenderer(t->renderer_);
                t->renderer_ = nullptr;
                why = "the GL driver is a software rasteriser (" + soft + ")";
            }
        }
        if (!t->renderer_ && why.empty()) why = "no accelerated renderer could start";
    }
    if (!t->renderer_) {
#ifdef __EMSCRIPTEN__
        // A browser without WebGL shows SDL's software frame at the window's size in points, in one
        // corner of a high-DPI canvas: draw at CSS pixels there instead.
        SDL_DestroyWindow(t->window_);
        t->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE);
        if (!t->window_) {
            Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
            return nullptr;
        }
#endif
        t->renderer_ = CreateSoftware(t->window_);
        t->software_ = t->renderer_ != nullptr;
    }
    if (!t->renderer_) {
        Debug::LogError(std::string("Cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(t->renderer_, &info);
    const std::string name = info.name ? info.name : "unknown";
    Debug::Log("Renderer: " + name + (why.empty() ? std::string(" (accelerated)") : " (" + why + ")"));
    t->Refresh();
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::OpenOffscreen(int width, int height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    t->software_ = t->renderer_ != nullptr;
    if (!t->renderer_) {
        Debug::LogError(std::string("Cannot draw off screen: ") + SDL_GetError());
        return nullptr;
    }
    t->Refresh();
    return t;
}

RenderTarget::~RenderTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

SDL_Surface* RenderTarget::drawnSurface() const {
    if (!software_) return nullptr;
    return surface_ ? surface_ : SDL_GetWindowSurface(window_);
}

void RenderTarget::Refresh() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    if (window_) {
        int pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &pw, &ph);
        scaleX_ = pw > 0 ? static_cast<float>(width_) / pw : 1.0f;
        scaleY_ = ph > 0 ? static_cast<float>(height_) / ph : 1.0f;
    }
}

void RenderTarget::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

bool RenderTarget::SaveScreenshot(const std::string& path, std::string& error) const {
    // Written only into a folder that is there, and only over a plain file: a script names paths,
    // and a typo must not make folders anywhere, nor a pipe of that name hang the run.
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        error = "no folder " + parent.string();
        return false;
    }
    const auto existing = std::filesystem::status(path, ec).type();
    if (existing != std::filesystem::file_type::not_found && existing != std::filesystem::file_type::regular) {
        error = path + " is there and is not a plain file";
        return false;
    }
#ifdef ABJAD_HAVE_ZLIB
    // Streamed a band of rows at a time from where the pixels are: no copy of the whole frame.
    SDL_RenderFlush(renderer_);
    SDL_Surface* drawn = drawnSurface();
    const bool fromSurface = drawn && drawn->w == width_ && drawn->h == height_;
    return WritePngFile(path, width_, height_, fromSurface ? SurfaceRows(drawn) : RendererRows(renderer_, width_), error);
#else
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) error = std::string(SDL_GetError()) + " (" + path + ")";
    SDL_FreeSurface(shot);
    return ok;
#endif
}

}  // namespace engine::sdl
