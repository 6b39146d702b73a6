// PreparedPictures: drawing into a kept texture once, and letting go of it when unused.
#include "engine/platform/sdl/prepared_pictures.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

PreparedPictures::~PreparedPictures() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

std::size_t PreparedPictures::Hash(const Key& key) {
    std::size_t h = std::hash<std::string>{}(key.texture);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(key.source));
    for (int v : {key.sourceW, key.sourceH, key.w, key.h}) mix(static_cast<std::size_t>(v));
    for (float f : key.shape) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    }
    return h;
}

SDL_Texture* PreparedPictures::Get(const Key& key, const Draw& draw, const SDL_Rect* region) {
    const std::size_t hash = Hash(key);
    for (Entry& e : entries_)
        if (e.hash == hash && e.key == key) {
            e.lastUsed = frame_;
            return e.texture;
        }
    const std::size_t size = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
    if (key.w <= 0 || key.h <= 0 || size > kBudgetBytes / 2) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!texture) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    draw();
    SDL_SetRenderTarget(renderer_, before);
    // A target of its own has its own clip; the one drawn into gets its clip back.
    SDL_RenderSetClipRect(renderer_, region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_.push_back({key, hash, texture, frame_});
    bytes_ += size;
    return texture;
}

void PreparedPictures::Drop(std::size_t index) {
    Entry& e = entries_[index];
    bytes_ -= static_cast<std::size_t>(e.key.w) * static_cast<std::size_t>(e.key.h) * 4;
    SDL_DestroyTexture(e.texture);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PreparedPictures::EndFrame() {
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].lastUsed + kUnusedFrames < frame_) Drop(i);
    while (bytes_ > kBudgetBytes && !entries_.empty()) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Drop(static_cast<std::size_t>(oldest - entries_.begin()));
    }
    ++frame_;
}

}  // namespace engine::sdl
