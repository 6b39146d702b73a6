// PreparedPictures: drawing into a kept texture once, and letting go of it when unused.
#include "engine/platform/sdl/prepared_pictures.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

// Keeps drawn looks in textures and finds them again by key. A look is searched for in entries_
// first; on a miss, noted_ decides whether it goes into the shared scratch texture or, if seen in
// an earlier frame, into an entry of its own. Uses are stamped with frame_, and EndFrame, run once
// a frame, drops what is stale by those stamps before it advances the count. bytes_ covers the
// entries' textures only, so adding or dropping one must adjust it; the scratch is counted apart.
PreparedPictures::~PreparedPictures() { Clear(); }

void PreparedPictures::Clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
    noted_.clear();
    ReleaseScratch();
}

void PreparedPictures::ReleaseScratch() {
    if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
    scratch_ = {};
    scratchW_ = scratchH_ = 0;
}

std::size_t PreparedPictures::Hash(const Key& key) {
    std::size_t h = std::hash<std::string_view>{}(key.texture);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(key.source));
    for (int v : {key.sourceW, key.sourceH, key.w, key.h}) mix(static_cast<std::size_t>(v));
    for (std::size_t i = 0; i < key.shapeSize; ++i) {
        std::uint32_t bits = 0;
        // Floats are mixed by their bits, so 0 and -0 hash apart and count as two looks, although
        // == would call them equal.
        std::memcpy(&bits, &key.shape[i], sizeof bits);
        mix(bits);
    }
    return h;
}

// The hash turns most mismatches away cheaply; the full comparison keeps two looks with colliding
// hashes apart. The name is compared with e.name because the stored key's own view was emptied.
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
        // A look last used in frame 7 is refused in frame 8 (7 + 1 < 8 is false) and may be drawn
        // over from frame 9.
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

// True only for a note from an earlier frame. EndFrame keeps a note from frame 10 until the end of
// frame 15, when 10 + 4 < 15 first holds, so a second draw in frame 15 still counts.
bool PreparedPictures::Noted(const Key& key, std::size_t hash) {
    for (std::size_t i = 0; i < noted_.size(); ++i)
        if (Same(noted_[i], key, hash)) {
            // Drawn again in another region of the same frame: still only this frame's.
            if (noted_[i].lastUsed == frame_) return false;
            noted_.erase(noted_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    noted_.push_back({std::string(key.texture), key, hash, nullptr, frame_});
    // The view points at characters the caller owns and could dangle in a kept entry; name holds
    // the copy.
    noted_.back().key.texture = {};
    return false;
}

void PreparedPictures::MakeRoom(std::size_t bytes) {
    while (bytes_ + scratchBytes() + bytes > kBudgetBytes) {
        auto oldest = entries_.end();
        for (auto e = entries_.begin(); e != entries_.end(); ++e)
            if (e->lastUsed < frame_ && (oldest == entries_.end() || e->lastUsed < oldest->lastUsed)) oldest = e;
        // Everything left was used this frame and may still be drawn from, so the budget is
        // overrun for now and EndFrame trims it.
        if (oldest == entries_.end()) return;
        Drop(static_cast<std::size_t>(oldest - entries_.begin()));
    }
}

bool PreparedPictures::DrawInto(SDL_Texture* texture, int w, int h, const Draw& draw, const SDL_Rect* region) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    const SDL_Rect look{0, 0, w, h};
    // The scratch can be larger than the look, so clearing and drawing are held to its w x h
    // corner.
    SDL_RenderSetClipRect(renderer_, &look);
    // Without blending the fill writes transparent pixels over the old ones; blended, a fill of
    // alpha 0 would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &look);
    draw();
    SDL_SetRenderTarget(renderer_, before);
    // A target of its own has its own clip; the one drawn into gets its clip back.
    SDL_RenderSetClipRect(renderer_, region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

PreparedPictures::Drawn PreparedPictures::DrawInScratch(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region) {
    const std::size_t size = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
    // Half the budget is 6291456 bytes: a look of 1536 x 1024 just fits, one column more does not.
    if (key.w <= 0 || key.h <= 0 || size > kBudgetBytes / 2) return {};
    const SDL_Rect source{0, 0, key.w, key.h};
    // The same look in a second region of this frame.
    if (scratch_.texture && scratch_.lastUsed == frame_ && Same(scratch_, key, hash)) return {scratch_.texture, source};
    if (scratchW_ < key.w || scratchH_ < key.h) {
        // Each side only grows: a 300 x 100 scratch asked for 200 x 400 becomes 300 x 400, and
        // then holds both looks without being made again.
        int w = std::max(scratchW_, key.w), h = std::max(scratchH_, key.h);
        // A wide look after a tall one: not a scratch as large as both.
        if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 > kBudgetBytes) w = key.w, h = key.h;
        // Released first, so that MakeRoom does not count the old scratch, and a failed creation
        // leaves the sizes at zero.
        ReleaseScratch();
        MakeRoom(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        scratch_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scratch_.texture) return {};
        scratchW_ = w, scratchH_ = h;
    }
    scratch_.hash = 0;  // whatever it held is drawn over
    if (!DrawInto(scratch_.texture, key.w, key.h, draw, region)) return {};
    scratch_.name = key.texture;
    scratch_.key = key;
    scratch_.key.texture = {};
    scratch_.hash = hash;
    scratch_.lastUsed = frame_;
    return {scratch_.texture, source};
}

std::size_t PreparedPictures::scratchBytes() const {
    return static_cast<std::size_t>(scratchW_) * static_cast<std::size_t>(scratchH_) * 4;
}

SDL_Texture* PreparedPictures::Make(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region) {
    const std::size_t size = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
    if (key.w <= 0 || key.h <= 0 || size > kBudgetBytes / 2) return nullptr;
    Entry* reused = Reusable(key);
    // A reused texture has the same size and needs no room. MakeRoom can also erase entries, which
    // would leave `reused` pointing at the wrong one.
    if (!reused) MakeRoom(size);
    SDL_Texture* texture = reused ? reused->texture
                                  : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!texture) return nullptr;
    if (!DrawInto(texture, key.w, key.h, draw, region)) {
        // A reused texture is counted in bytes_ and has an entry, so it goes through Drop; a new
        // one has neither yet.
        if (reused)
            Drop(static_cast<std::size_t>(reused - entries_.data()));
        else
            SDL_DestroyTexture(texture);
        return nullptr;
    }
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
    // Backwards, so that erasing one entry does not shift those still to be checked.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].lastUsed + kUnusedFrames < frame_) Drop(i);
    std::erase_if(noted_, [this](const Entry& e) { return e.lastUsed + kNotedFrames < frame_; });
    if (scratch_.lastUsed != frame_) ReleaseScratch();
    while (bytes_ > kBudgetBytes && !entries_.empty()) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Drop(static_cast<std::size_t>(oldest - entries_.begin()));
    }
    ++frame_;
}

}  // namespace engine::sdl
