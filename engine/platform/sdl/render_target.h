// RenderTarget: where frames are drawn.
#pragma once
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine::sdl {

// Where frames are drawn: a resizable, high-DPI aware window, or an off-screen surface drawn by
// the software renderer (no display needed).
class RenderTarget {
public:
    // Auto draws with the GPU unless the only GL there is a software rasteriser: then SDL's own
    // software renderer is lighter and as fast.
    enum class Renderer { Auto, Software, Accelerated };

    static std::unique_ptr<RenderTarget> OpenWindow(int width, int height, const std::string& title,
                                                    Renderer choice = Renderer::Auto);
    static std::unique_ptr<RenderTarget> OpenOffscreen(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Drawing size in pixels (on high-DPI screens larger than the window's size in points).
    int width() const { return width_; }
    int height() const { return height_; }
    // Window points to pixels.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    // The surface SDL's software renderer draws on (the off-screen one or the window's own); null
    // on a GPU.
    SDL_Surface* drawnSurface() const;

    // Reads the sizes again after the window changed.
    void Refresh();
    void Present();
    // Writes what was drawn last as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error) const;

private:
    RenderTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    int width_ = 0, height_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine::sdl
