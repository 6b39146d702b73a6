// FramePresenter: the regions that changed, drawn in place or into a kept texture, and presented.
#include "engine/platform/sdl/frame_presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/platform/sdl/draw_list_renderer.h"
#include "engine/platform/sdl/render_target.h"
#include "engine/platform/sdl/software_renderer.h"
#include "engine/render/draw_list_diff.h"

namespace engine::sdl {

namespace {

// In a browser, drawing into a kept texture and copying it out each frame costs the GPU more than
// drawing the whole frame (a phone's pages slid at 20-29 frames a second that way, 30-42 without).
#ifdef __EMSCRIPTEN__
constexpr bool kKeepsPicture = false;
#else
constexpr bool kKeepsPicture = true;
#endif

}  // namespace

FramePresenter::~FramePresenter() {
    if (kept_) SDL_DestroyTexture(kept_);
}

SDL_Texture* FramePresenter::Kept() {
    SDL_Renderer* renderer = target_.renderer();
    if (!kKeepsPicture || !target_.window() || keptFailed_ || IsSoftwareRenderer(renderer)) return nullptr;
    const int w = target_.width(), h = target_.height();
    if (kept_ && keptWidth_ == w && keptHeight_ == h) return kept_;
    if (kept_) SDL_DestroyTexture(kept_);
    whole_ = true;
    kept_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
        keptFailed_ = true;
        Debug::LogWarning(std::string("No kept picture for drawing only what changed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    keptWidth_ = w;
    keptHeight_ = h;
    return kept_;
}

bool FramePresenter::ChangedRegions(const DrawList& next, std::vector<SDL_Rect>& out) {
    if (whole_) return false;
    const DrawListChange change = CompareDrawLists(onScreen_, next);
    if (change.whole) return false;
    const int w = target_.width(), h = target_.height();
    auto bounds = [&](const DrawCommand& cmd) { return drawer_.PixelBounds(cmd, next, w, h); };
    double area = 0;
    for (const DrawBox& box : engine::ChangedRegions(change, onScreen_, next, bounds)) {
        const int x0 = std::clamp(static_cast<int>(std::floor(box.xMin)), 0, w);
        const int y0 = std::clamp(static_cast<int>(std::floor(box.yMin)), 0, h);
        const int x1 = std::clamp(static_cast<int>(std::ceil(box.xMax)), 0, w);
        const int y1 = std::clamp(static_cast<int>(std::ceil(box.yMax)), 0, h);
        if (x1 <= x0 || y1 <= y0) continue;
        out.push_back({x0, y0, x1 - x0, y1 - y0});
        area += static_cast<double>(x1 - x0) * (y1 - y0);
    }
    return area <= kWholeShare * w * h;
}

bool FramePresenter::Show(DrawList list) {
    SDL_Renderer* renderer = target_.renderer();
    const int w = target_.width(), h = target_.height();
    SDL_Texture* kept = Kept();
    // Once a first frame is out, what a fade panel still hides is read, to be ready when it fades.
    if (!onScreen_.commands.empty()) drawer_.LoadCovered(list, w, h);
    drawer_.SnapToPixels(list, w, h);
    regions_.clear();
    bool partial = ChangedRegions(list, regions_);
    if (partial && regions_.empty()) {
        // Nothing on screen changed (or only what lies outside it).
        onScreen_ = std::move(list);
        return false;
    }
    // A window that neither keeps its pixels nor has a kept picture is drawn whole.
    if (!kept && target_.window() && !IsSoftwareRenderer(renderer)) partial = false;
    if (kept) SDL_SetRenderTarget(renderer, kept);
    if (partial) {
        drawer_.RenderRegions(list, w, h, regions_);
    } else {
        regions_.assign(1, SDL_Rect{0, 0, w, h});
        drawer_.Render(list, w, h);
    }
    if (kept) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    } else if (target_.window() && partial) {
        SDL_RenderFlush(renderer);
        SDL_UpdateWindowSurfaceRects(target_.window(), regions_.data(), static_cast<int>(regions_.size()));
    } else if (target_.window()) {
        target_.Present();
    } else {
        SDL_RenderFlush(renderer);
    }
    onScreen_ = std::move(list);
    whole_ = false;
    return true;
}

}  // namespace engine::sdl
