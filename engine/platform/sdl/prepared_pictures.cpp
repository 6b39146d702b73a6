// PreparedPictures: drawing into a kept texture once, and letting go of it when unused.
#include "engine/platform/sdl/prepared_pictures.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

PreparedPictures::~PreparedPictures() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

std::size_t PreparedPictures::Hash(const Key& key) {
    std::size_t h = std::hash<std::string_view>{}(key.texture);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(key.source));
    for (int v : {key.sourceW, key.sourceH, key.w, key.h}) mix(static_cast<std::size_t>(v));
    for (std::size_t i = 0; i < key.shapeSize; ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &key.shape[i], sizeof bits);
        mix(bits);
    }
    return h;
}

bool PreparedPictures::Same(const Entry& e, const Key& key, std::size_t hash) {
    const Key& k = e.key;
    return e.hash == hash && k.source == key.source && k.sourceW == key.sourceW && k.sourceH == key.sourceH &&
           k.w == key.w && k.h == key.h && k.shapeSize == key.shapeSize &&
           std::equal(k.shape.begin(), k.shape.begin() + static_cast<std::ptrdiff_t>(k.shapeSize), key.shape.begin()) &&
           e.name == key.texture;
}

PreparedPictures::Entry* PreparedPictures::Reusable(const Key& key) {
    Entry* oldest = nullptr;
    for (Entry& e : entries_) {
        const Key& k = e.key;
        // Not one of this frame's or the last: a picture switching between two looks keeps both.
        if (e.lastUsed + 1 < frame_ && k.source == key.source && k.w == key.w && k.h == key.h && e.name == key.texture &&
            (!oldest || e.lastUsed < oldest->lastUsed))
            oldest = &e;
    }
    return oldest;
}

SDL_Texture* PreparedPictures::Find(const Key& key, std::size_t hash) {
    for (Entry& e : entries_)
        if (Same(e, key, hash)) {
            e.lastUsed = frame_;
            return e.texture;
        }
    return nullptr;
}

SDL_Texture* PreparedPictures::Make(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region) {
    const std::size_t size = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
    if (key.w <= 0 || key.h <= 0 || size > kBudgetBytes / 2) return nullptr;
    Entry* reused = Reusable(key);
    SDL_Texture* texture = reused ? reused->texture
                                  : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!texture) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        if (reused)
            Drop(static_cast<std::size_t>(reused - entries_.data()));
        else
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
    if (reused) {
        reused->key = key;
        reused->key.texture = {};
        reused->hash = hash;
        reused->lastUsed = frame_;
        return texture;
    }
    entries_.push_back({std::string(key.texture), key, hash, texture, frame_});
    entries_.back().key.texture = {};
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
