// FramePresenter: shows frames, drawing again only the regions where the picture changed.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/draw_list.h"

namespace engine::sdl {

class DrawListRenderer;
class RenderTarget;

// Shows each frame's draw list by drawing again only the regions where it differs from the list
// on screen. SDL's software renderer keeps its picture between frames, so it draws in place and a
// window presents only those rectangles; an accelerated window loses its back buffer on every
// present, so its frames are drawn into a kept texture that is copied out whole.
class FramePresenter {
public:
    // Past this share of the screen, one whole redraw is cheaper than the regions.
    static constexpr double kWholeShare = 0.5;

    FramePresenter(RenderTarget& target, DrawListRenderer& drawer) : target_(target), drawer_(drawer) {}
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // Draws what changed and presents it; false when the list shows what is on screen already.
    bool Show(DrawList list);
    // The next Show draws everything (the window was exposed, resized or drawn over).
    void Invalidate() { whole_ = true; }
    const DrawList& onScreen() const { return onScreen_; }
    // What the last Show drew, in pixels: the changed regions, or one rectangle over everything.
    const std::vector<SDL_Rect>& lastRegions() const { return regions_; }

private:
    // The regions to draw again, or false when everything must be drawn.
    bool ChangedRegions(const DrawList& next, std::vector<SDL_Rect>& out);
    SDL_Texture* Kept();

    RenderTarget& target_;
    DrawListRenderer& drawer_;
    DrawList onScreen_;
    bool whole_ = true;
    std::vector<SDL_Rect> regions_;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptFailed_ = false;
};

}  // namespace engine::sdl
