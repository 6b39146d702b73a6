// PreparedPictures: pictures drawn turned, scaled or tinted, kept as upright textures of their pixels.
#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdl {

// SDL's software renderer blends a turned quad through its whole bounding box however little of it
// a region shows, and a scaled or tinted copy through its slow general blitter. Such a picture is
// drawn once into a texture of its size on screen; every frame (and every region) after that is a
// plain blended copy, clipped like any other. A picture that moves by whole pixels keeps its texture.
class PreparedPictures {
public:
    // Entries unused for this many frames are dropped, and the oldest beyond the budget.
    static constexpr int kUnusedFrames = 120;
    static constexpr std::size_t kBudgetBytes = 12u << 20;

    // What a picture looks like on screen, apart from where it lies. Built for every such picture
    // every frame, so it holds no memory of its own.
    struct Key {
        static constexpr std::size_t kMostShape = 48;
        std::string_view texture;  // asset key
        const SDL_Texture* source = nullptr;
        int sourceW = 0, sourceH = 0;
        int w = 0, h = 0;          // pixels of the prepared texture
        // Positions (relative to the top-left pixel), colours and texture coordinates.
        std::array<float, kMostShape> shape{};
        std::size_t shapeSize = 0;
        void Add(std::initializer_list<float> values) {
            for (float v : values)
                if (shapeSize < kMostShape) shape[shapeSize++] = v;
        }
    };
    // Draws the picture into `target` (cleared, w x h, the renderer's target while it runs).
    using Draw = std::function<void()>;

    explicit PreparedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PreparedPictures();
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;

    // The texture for `key`, drawn by `draw` the first time; null when none could be made (the caller
    // then draws directly). `region` is the clip rectangle in force, put back after drawing. A picture
    // that changes every frame (a pulsing arrow) is drawn again into the texture of an earlier look
    // of the same size unused since the frame before, rather than into a new one.
    template <typename DrawFn>
    SDL_Texture* Get(const Key& key, DrawFn&& draw, const SDL_Rect* region) {
        // Most frames find it: the drawing is wrapped only for a new one.
        const std::size_t hash = Hash(key);
        if (SDL_Texture* found = Find(key, hash)) return found;
        return Make(key, hash, Draw(std::forward<DrawFn>(draw)), region);
    }
    // Counts a frame and drops what went unused.
    void EndFrame();
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;  // the key's texture, which it only views
        Key key;
        std::size_t hash = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    static std::size_t Hash(const Key& key);
    static bool Same(const Entry& e, const Key& key, std::size_t hash);
    SDL_Texture* Find(const Key& key, std::size_t hash);
    SDL_Texture* Make(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region);
    // An entry of the same picture and size unused for a frame, whose texture can be drawn again.
    Entry* Reusable(const Key& key);
    void Drop(std::size_t index);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
