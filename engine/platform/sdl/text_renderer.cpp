// TextRenderer: text commands drawn with SDL_ttf, rendered lines cached.
#include "engine/platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/debug.h"
#include "engine/platform/sdl/sdl_colors.h"
#include "engine/platform/sdl/view_transform.h"

namespace engine::sdl {

namespace {

// Turns a text command into one textured quad per line. Layout picks the font, splits the text and
// places each line, then hands the texture and its corners to a callback: Draw paints them and
// Bounds measures them, so the two agree. Fonts, font paths and line textures are cached in the
// object, and EndFrame moves the frame count by which unused lines age.
constexpr int kMaxFontPixels = 512;
// Line textures unused for this many frames are let go.
constexpr std::uint64_t kLineKeepFrames = 120;

const char* const kFontFolders[] = {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu",
                                    "/usr/share/fonts/TTF", "/usr/share/fonts/truetype"};
// The search goes by name first and folder second, so an earlier name in any folder wins over a
// later one.
const char* const kAppFonts[] = {"Andika-Regular.ttf", "Andika-R.ttf", "DejaVuSans.ttf"};

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a"; an empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    // Read as getline would (no line after a last newline), without a stream every frame.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty()) lines.push_back("");
    return lines;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string assetFolder)
    : renderer_(renderer), assetFolder_(std::move(assetFolder)) {}

TextRenderer::~TextRenderer() {
    // The renderer must still exist here, since destroying it frees its textures as well.
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    // Once SDL_ttf has been shut down its fonts can no longer be closed, so they are left alone.
    if (TTF_WasInit())
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// The answer is remembered per name, even an empty one, so the disk is searched and a missing font
// is warned about only once.
std::string TextRenderer::ResolveFontFile(const std::string& name) {
    auto known = fontFiles_.find(name);
    if (known != fontFiles_.end()) return known->second;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> folders;
    if (!assetFolder_.empty()) folders.push_back(fs::path(assetFolder_) / "fonts");
    for (const char* f : kFontFolders) folders.emplace_back(f);

    std::vector<std::string> wanted;
    if (!name.empty()) {
        // A name that is itself a path to a file is taken as it stands, before the folders are
        // tried.
        if (fs::is_regular_file(name, ec)) return fontFiles_[name] = name;
        wanted = {name, name + ".ttf"};
    }
    std::string found;
    for (const std::string& file : wanted)
        for (auto& folder : folders)
            if (found.empty() && fs::is_regular_file(folder / file, ec)) found = (folder / file).string();
    if (found.empty()) {
        if (!name.empty()) Debug::LogWarning("No font \"" + name + "\"; using the app's font");
        for (const char* file : kAppFonts)
            for (auto& folder : folders)
                if (found.empty() && fs::is_regular_file(folder / file, ec)) found = (folder / file).string();
        if (found.empty()) Debug::LogWarning("Neither Andika nor DejaVu is installed; text is not drawn");
    }
    return fontFiles_[name] = found;
}

TTF_Font* TextRenderer::Font(const std::string& name, int pixels) {
    std::string file = ResolveFontFile(name);
    if (file.empty() || !TTF_WasInit()) return nullptr;
    // Keyed by the resolved file, so two names that lead to the same file share one font.
    auto key = std::make_pair(file, pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font && warned_.insert(file).second) Debug::LogWarning("Cannot open font " + file + ": " + TTF_GetError());
    // A failed open is stored as null too, which keeps later frames from trying the file again.
    fonts_[key] = font;
    return font;
}

// The pointer stays good while further lines are added, as the map does not move its elements, but
// EndFrame may erase the line behind it.
const TextRenderer::Line* TextRenderer::Render(TTF_Font* font, const std::string& key, const std::string& text) {
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Line line;
        // Rendered in white because the vertex colours multiply the texture: one cached line
        // serves every colour and fade.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, s);
            line.width = s->w;
            line.height = s->h;
            SDL_FreeSurface(s);
        }
        if (!line.texture) return nullptr;
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        it = lines_.emplace(key, line).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

template <typename OnLine>
void TextRenderer::Layout(const DrawCommand& cmd, const ViewTransform& view, OnLine&& onLine) {
    if (cmd.text.empty() || cmd.color.a <= 0) return;
    // The font is opened at its size on the target, so 24 units at 1.5 pixels per unit become 36
    // pixels, and the glyphs are not stretched.
    int pixels = static_cast<int>(std::lround(cmd.fontSize * view.pixelsPerUnit()));
    if (pixels < 1) return;
    pixels = std::min(pixels, kMaxFontPixels);
    TTF_Font* font = Font(cmd.font, pixels);
    if (!font) return;

    // The y axis may flip on the way to pixels, so the corners are sorted again before use.
    Vector2 bottomLeft = view.ToPixels(cmd.rectMin), topRight = view.ToPixels(cmd.rectMax);
    float left = std::min(bottomLeft.x, topRight.x), right = std::max(bottomLeft.x, topRight.x);
    float top = std::min(bottomLeft.y, topRight.y), bottom = std::max(bottomLeft.y, topRight.y);
    Vector2 centre{(left + right) / 2, (top + bottom) / 2};

    std::vector<std::string> lines = SplitLines(cmd.text);
    float skip = static_cast<float>(TTF_FontLineSkip(font));
    float total = skip * static_cast<float>(lines.size());
    // The alignment counts row by row: 5 gives column 2 (right) and row 1 (middle).
    int column = static_cast<int>(cmd.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(cmd.alignment) / 3;     // upper, middle, lower
    // With top 100, bottom 200 and three lines of 20, the middle row starts at 100 + (100 - 60) /
    // 2 = 120. Text taller than the rectangle runs out equally above and below.
    float y = row == 0 ? top : row == 1 ? top + (bottom - top - total) / 2 : bottom - total;

    float radians = -cmd.rotation * Mathf::Deg2Rad;  // y points down on the target
    float cs = std::cos(radians), sn = std::sin(radians);
    // Every line turns about the rectangle's centre, not its own, so the lines stay together as
    // one block.
    auto place = [&](float x, float yy) {
        float dx = x - centre.x, dy = yy - centre.y;
        return SDL_FPoint{centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs};
    };
    // The separators keep keys apart: without them, size 1 with text "2x" and size 12 with text
    // "x" would be the same key.
    const std::string prefix = cmd.font + "\x1f" + std::to_string(pixels) + "\x1f";
    for (const std::string& text : lines) {
        if (!text.empty()) {
            if (const Line* line = Render(font, prefix + text, text)) {
                float w = static_cast<float>(line->width), h = static_cast<float>(line->height);
                float x = column == 0 ? left : column == 1 ? left + (right - left - w) / 2 : right - w;
                const SDL_FPoint corners[4] = {place(x, y), place(x + w, y), place(x + w, y + h), place(x, y + h)};
                onLine(line->texture, corners);
            }
        }
        // Blank lines draw nothing but still take up their height.
        y += skip;
    }
}

void TextRenderer::Draw(const DrawCommand& cmd, const ViewTransform& view) {
    SDL_Color color = ToSdlColor(cmd.color);
    Layout(cmd, view, [&](SDL_Texture* texture, const SDL_FPoint* p) {
        // The texture coordinates follow the order of Layout's corners: upper left, upper right,
        // lower right, lower left.
        SDL_Vertex v[4] = {{p[0], color, {0, 0}}, {p[1], color, {1, 0}}, {p[2], color, {1, 1}}, {p[3], color, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    });
}

// Measuring renders and caches the lines just as drawing does, and counts as a use of them. When
// it returns false the four outputs are left untouched.
bool TextRenderer::Bounds(const DrawCommand& cmd, const ViewTransform& view, float& xMin, float& yMin, float& xMax,
                          float& yMax) {
    bool any = false;
    Layout(cmd, view, [&](SDL_Texture*, const SDL_FPoint* p) {
        for (int i = 0; i < 4; ++i) {
            // The first corner sets the limits outright, so whatever the caller had in them does
            // not count.
            xMin = any ? std::min(xMin, p[i].x) : p[i].x, xMax = any ? std::max(xMax, p[i].x) : p[i].x;
            yMin = any ? std::min(yMin, p[i].y) : p[i].y, yMax = any ? std::max(yMax, p[i].y) : p[i].y;
            any = true;
        }
    });
    return any;
}

void TextRenderer::EndFrame() {
    // Counted up before the check, so a line used in the frame just ended has age 1 and is let go
    // at age 121.
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kLineKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
