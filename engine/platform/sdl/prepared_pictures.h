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
// drawn once into a texture of its size on screen; every draw after that is a plain blended copy,
// clipped like any other. A picture that moves by whole pixels keeps its texture.
//
// A look gets a texture of its own only when it is drawn again in a later frame. The first time it
// is drawn into a scratch texture shared by all such looks and copied from there at once: a picture
// growing or turning a little every frame (a letter zooming in) is a new look each frame, and a
// texture kept for each would hold megabytes for nothing. The pixels are the same either way.
class PreparedPictures {
public:
    // Textures unused for this many frames are let go, and the oldest beyond the budget.
    static constexpr int kUnusedFrames = 120;
    // A look drawn in one frame is remembered this many frames for a second.
    static constexpr int kNotedFrames = 4;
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

    // The pixels of a look: `source` in `texture`.
    struct Drawn {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
    };
    // The look of `key`, drawn by `draw` when it has no texture yet; no texture when none could be
    // made (the caller then draws directly). `region` is the clip rectangle in force, put back after
    // drawing. A texture of an earlier look of the same size unused since the frame before is drawn
    // again rather than a new one made.
    template <typename DrawFn>
    Drawn Get(const Key& key, DrawFn&& draw, const SDL_Rect* region) {
        // Most frames find it: the drawing is wrapped only for a new one.
        const std::size_t hash = Hash(key);
        if (SDL_Texture* found = Find(key, hash)) return {found, {0, 0, key.w, key.h}};
        if (!Noted(key, hash)) return DrawInScratch(key, hash, Draw(std::forward<DrawFn>(draw)), region);
        return {Make(key, hash, Draw(std::forward<DrawFn>(draw)), region), {0, 0, key.w, key.h}};
    }
    // Counts a frame and drops what went unused.
    void EndFrame();
    // Lets go of every look: a new screen shows others.
    void Clear();
    std::size_t bytes() const { return bytes_; }
    // Looks with a texture of their own.
    std::size_t count() const { return entries_.size(); }
    // Looks drawn in one frame lately, without one.
    std::size_t noted() const { return noted_.size(); }
    // Bytes of the scratch texture, let go after a frame without new looks.
    std::size_t scratchBytes() const;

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
    // Whether the look was drawn in an earlier frame lately (then it is taken off that list); notes it if not.
    bool Noted(const Key& key, std::size_t hash);
    Drawn DrawInScratch(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region);
    void ReleaseScratch();
    // Draws into `texture` at its top-left w x h pixels, cleared first.
    bool DrawInto(SDL_Texture* texture, int w, int h, const Draw& draw, const SDL_Rect* region);
    // Lets go of textures not used this frame, oldest first, until `bytes` more fit the budget
    // (which the scratch counts against too).
    void MakeRoom(std::size_t bytes);
    SDL_Texture* Make(const Key& key, std::size_t hash, const Draw& draw, const SDL_Rect* region);
    // An entry of the same picture and size unused for a frame, whose texture can be drawn again.
    Entry* Reusable(const Key& key);
    void Drop(std::size_t index);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::vector<Entry> noted_;  // no textures
    Entry scratch_;             // its key is the look it holds
    int scratchW_ = 0, scratchH_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
