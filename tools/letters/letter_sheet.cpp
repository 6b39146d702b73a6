// Draws every letter of a letter file on one PNG sheet, over the font's glyph, for checking by eye.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tracing/letter_data.h"

namespace {

using app::Letter;
using app::LetterPoint;
using app::LetterSet;
using app::LetterStroke;
using app::StrokeKind;

// Draws each letter of a loaded set into its own cell of one in-memory image and saves that image
// as a PNG. The program loads the set, sizes the cells from the widest letter, opens the fonts and
// then draws cell by cell. Within a cell the order runs from back to front: grid and guide lines,
// font glyph, pale track, coloured strokes, numbered start markers and last the texts. Marks reach
// the image through one blending routine that drops pixels outside it. The scale is shared by the
// whole program and must be settled before sizes are worked out from it.
struct Rgb { Uint8 r, g, b; };

// Strokes take these in turn by position, so a seventh stroke gets the first colour again. A start
// marker uses the same index and so matches its stroke.
const Rgb kPalette[] = {{214, 40, 40}, {0, 110, 220}, {20, 150, 60}, {160, 60, 200}, {230, 120, 0}, {0, 150, 160}};
// Not a constant, because an option can change it. At 2.4, a height of 100 units takes 240 pixels.
float kScale = 2.4f;  // pixels per letter unit (--scale)
constexpr int kColumns = 7;
constexpr int kPad = 22;        // pixels around each letter box

// Owns its surface from construction to destruction. surface() lends the pointer for saving, and
// the caller must not free it.
class Canvas {
public:
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // A new surface starts out as zeros, which would be black. Blend mixes with what is
        // already there, so the white has to be laid down first.
        SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 255, 255, 255));
    }
    ~Canvas() { SDL_FreeSurface(surface_); }
    SDL_Surface* surface() { return surface_; }

    // Moves a pixel towards c by the share a: white blended with black at 0.25 goes from 255 to
    // 191. Points outside the surface are dropped, so callers can draw past the edges without
    // checking. Shares above 1 are cut to 1.
    void Blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h || a <= 0) return;
        a = std::min(a, 1.0f);
        // The pitch is the length of a row in bytes, possibly with padding, so it is divided by
        // the 4 bytes of a pixel instead of using the width.
        auto* p = static_cast<Uint32*>(surface_->pixels) + y * (surface_->pitch / 4) + x;
        Uint8 r, g, b;
        SDL_GetRGB(*p, surface_->format, &r, &g, &b);
        auto mix = [a](Uint8 from, Uint8 to) { return Uint8(std::lround(from + (to - from) * a)); };
        *p = SDL_MapRGB(surface_->format, mix(r, c.r), mix(g, c.g), mix(b, c.b));
    }

    // A disc with a soft edge.
    void Disc(float cx, float cy, float radius, Rgb c, float a = 1) {
        // The box is a pixel larger than the disc on each side, to take in the soft edge.
        for (int y = int(cy - radius - 1); y <= int(cy + radius + 1); ++y)
            for (int x = int(cx - radius - 1); x <= int(cx + radius + 1); ++x) {
                // Measured from the middle of the pixel, hence the halves.
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // Cover falls from 1 to 0 over one pixel around the rim: with a radius of 5, a
                // distance of 4.5 gives 1, 5 gives 0.5 and 5.5 gives 0.
                Blend(x, y, c, a * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
    }

    void Segment(float x1, float y1, float x2, float y2, float width, Rgb c) {
        float len = std::hypot(x2 - x1, y2 - y1);
        // Discs are stamped about half a pixel apart, so a length of 10 takes 20 steps and 21
        // discs. At least one step keeps the division below valid and lets a segment of no length
        // still leave a dot. The ends are round and reach half the width past the end points.
        int steps = std::max(1, int(len / 0.5f));
        for (int i = 0; i <= steps; ++i) {
            float t = float(i) / float(steps);
            Disc(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, width / 2, c);
        }
    }

    void Dashed(float x1, float x2, float y, Rgb c) {
        // Five pixels of line, then five of gap; the last dash is cut at x2.
        for (float x = x1; x < x2; x += 10) Segment(x, y, std::min(x + 5, x2), y, 1.2f, c);
    }

    // Blends a rendered text or glyph surface with its top left at (x, y).
    void Paste(SDL_Surface* s, int x, int y, float alpha) {
        // Takes over the surface: it is freed at the end, so a caller must not use or free it
        // afterwards. Null is accepted and draws nothing.
        if (!s) return;
        // The loop reads pixels as 32-bit values, so other pixel formats are converted first.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int j = 0; j < argb->h; ++j)
            for (int i = 0; i < argb->w; ++i) {
                Uint32 px = static_cast<Uint32*>(argb->pixels)[j * (argb->pitch / 4) + i];
                Uint8 r, g, b, a;
                SDL_GetRGBA(px, argb->format, &r, &g, &b, &a);
                // The pixel's own alpha is scaled by the overall one. The empty ground around a
                // text has alpha 0 and leaves the canvas as it is.
                Blend(x + i, y + j, {r, g, b}, alpha * a / 255.0f);
            }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    }

private:
    SDL_Surface* surface_;
};

// A font that could not be opened stays null. Drawing then leaves out what needs it, and main
// closes just the fonts that exist.
struct Fonts {
    TTF_Font* glyph = nullptr;  // sized so the set's reference letter is 100 units tall
    TTF_Font* label = nullptr;
    TTF_Font* small = nullptr;
};

void Text(Canvas& canvas, TTF_Font* font, const std::string& text, int x, int y, Rgb c, bool centred = false) {
    if (!font || text.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), {c.r, c.g, c.b, 255});
    if (!s) return;
    // When centred, x and y name the middle of the text and are moved to its top left corner,
    // which is what Paste expects.
    if (centred) {
        x -= s->w / 2;
        y -= s->h / 2;
    }
    canvas.Paste(s, x, y, 1);
}

// Opens the font at the size whose reference glyph (H for capitals, l for small letters) is `pixels` tall.
TTF_Font* GlyphFont(const std::string& file, Uint16 reference, float pixels) {
    // Measures the glyph at a trial size of 400 and scales from there: if it stands 300 pixels
    // tall and 240 are wanted, the size is 400 * 240 / 300 = 320. The size is rounded to a whole
    // number, so the final height is close but not exact. The caller must close the returned font.
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 400);
    if (!probe) return nullptr;
    int minx, maxx, miny, maxy, advance;
    TTF_GlyphMetrics(probe, reference, &minx, &maxx, &miny, &maxy, &advance);
    TTF_CloseFont(probe);
    // A height of zero or less cannot be scaled from; zero would also divide by zero below.
    if (maxy <= 0) return nullptr;
    return TTF_OpenFont(file.c_str(), int(std::lround(400 * pixels / maxy)));
}

// The point (x, y) is the tip. The direction may have any length, as it is brought to length 1,
// but one of nearly no length points nowhere and draws nothing.
void DrawArrow(Canvas& canvas, float x, float y, float dx, float dy, Rgb c) {
    float len = std::hypot(dx, dy);
    if (len < 1e-4f) return;
    dx /= len;
    dy /= len;
    const float size = 9;
    for (float side : {-1.0f, 1.0f}) {
        // Each barb ends 9 pixels back along the direction and 5.4 to one side. For an arrow
        // pointing right, the ends are (x - 9, y - 5.4) and (x - 9, y + 5.4).
        float bx = x - dx * size + -dy * side * size * 0.6f, by = y - dy * size + dx * side * size * 0.6f;
        canvas.Segment(x, y, bx, by, 2.5f, c);
    }
}

void DrawLetter(Canvas& canvas, const LetterSet& set, const Letter& letter, int cellX, int cellY, int cellW, const Fonts& fonts) {
    const auto& g = set.guides;
    float left = cellX + (cellW - letter.width * kScale) / 2;
    // This puts the top guide kPad + 14 = 36 pixels under the cell's upper edge, below the title.
    // With 100 units between base and top at scale 2.4, the baseline lies 276 pixels down.
    float baseY = cellY + kPad + (g.top - g.base) * kScale + 14;
    auto X = [&](float x) { return left + x * kScale; };
    // Letter units count upwards and pixels downwards, so the sign is turned here. Code below that
    // mixes the two systems must go through X and Y.
    auto Y = [&](float y) { return baseY - (y - g.base) * kScale; };

    // A faint grid every 10 units, for reading coordinates off the sheet.
    for (float u = 0; u <= letter.width + 0.01f; u += 10)
        for (float y = Y(g.top + 5); y < Y(g.descender - 5); y += 3) canvas.Blend(int(X(u)), int(y), {225, 225, 225}, 1);
    // The fmod term moves the first line up to a multiple of 10: a descender of -28 starts from
    // -33, adds 3 and begins at -30.
    for (float v = g.descender - 5 + std::fmod(105 - g.descender, 10.0f); v <= g.top + 5; v += 10)
        for (float x = X(0); x < X(letter.width); x += 3) canvas.Blend(int(x), int(Y(v)), {225, 225, 225}, 1);

    Rgb guide{150, 150, 150};
    float x1 = cellX + 6, x2 = cellX + cellW - 6;
    canvas.Segment(x1, Y(g.top), x2, Y(g.top), 1.2f, guide);
    canvas.Dashed(x1, x2, Y(g.mid), guide);
    canvas.Segment(x1, Y(g.base), x2, Y(g.base), 2, {90, 90, 90});
    canvas.Dashed(x1, x2, Y(g.descender), guide);
    // The letter's own width, as short ticks on the baseline.
    canvas.Segment(X(0), Y(g.base) - 5, X(0), Y(g.base) + 5, 1.5f, guide);
    canvas.Segment(X(letter.width), Y(g.base) - 5, X(letter.width), Y(g.base) + 5, 1.5f, guide);

    // The font's glyph, its ink centred on the letter's width (found in the rendered pixels, as the
    // glyph metrics and the rendered surface do not agree on where the ink starts).
    if (fonts.glyph && !letter.title.empty()) {
        // Takes the first byte of the title as the character. The unsigned cast keeps bytes above
        // 127 from turning into large wrong codes.
        Uint16 ch = static_cast<unsigned char>(letter.title[0]);
        if (SDL_Surface* s = TTF_RenderGlyph_Blended(fonts.glyph, ch, {0, 0, 0, 255})) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            // Starting values for an empty search. If no pixel is dark enough, they remain as
            // width and -1, and the formula below then centres the whole surface.
            int inkLeft = argb->w, inkRight = -1;
            for (int j = 0; j < argb->h; ++j)
                for (int i = 0; i < argb->w; ++i)
                    if ((static_cast<Uint32*>(argb->pixels)[j * (argb->pitch / 4) + i] >> 24) > 127) {
                        inkLeft = std::min(inkLeft, i);
                        inkRight = std::max(inkRight, i);
                    }
            SDL_FreeSurface(argb);
            // Both ink columns are included, hence the + 1: ink in columns 10 to 29 has its middle
            // at 20.
            float left = X(letter.width / 2) - (inkLeft + inkRight + 1) / 2.0f;
            // The baseline of a rendered glyph lies one font ascent below the surface's top, so
            // the surface is placed that far above the base guide. Paste also frees s.
            canvas.Paste(s, int(std::lround(left)), int(std::lround(Y(g.base) - TTF_FontAscent(fonts.glyph))), 0.25f);
        }
    }

    // The tracing track: every stroke's band, one stroke width wide, as one pale shape.
    float half = set.strokeWidth * kScale / 2;
    {
        int x0 = cellX, y0 = cellY, w = cellW, h = int(Y(g.descender - set.strokeWidth) - cellY);
        // One cover value for each pixel of the cell. Blending the strokes straight onto the
        // canvas would darken the places where they cross or where samples overlap.
        std::vector<float> mask(std::size_t(w * h), 0.0f);
        for (auto& s : letter.strokes)
            for (auto& p : app::SampleStroke(s, std::max(2, int(s.Length() * kScale / 2)))) {
                float px = X(p.x) - x0, py = Y(p.y) - y0;
                for (int y = std::max(0, int(py - half - 1)); y < std::min(h, int(py + half + 2)); ++y)
                    for (int x = std::max(0, int(px - half - 1)); x < std::min(w, int(px + half + 2)); ++x) {
                        float cover = std::clamp(half - std::hypot(x + 0.5f - px, y + 0.5f - py) + 0.5f, 0.0f, 1.0f);
                        // Keeps the largest cover instead of adding: a pixel covered 1 by one
                        // stroke and 0.6 by another stays at 1 and is tinted once, below.
                        mask[std::size_t(y * w + x)] = std::max(mask[std::size_t(y * w + x)], cover);
                    }
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) canvas.Blend(x0 + x, y0 + y, {110, 160, 230}, 0.22f * mask[std::size_t(y * w + x)]);
    }

    int index = 0;
    for (auto& s : letter.strokes) {
        Rgb c = kPalette[index++ % std::size(kPalette)];
        // A dot has no path to follow, so it is shown as a half clear disc as wide as the track.
        if (s.kind == StrokeKind::Dot) {
            canvas.Disc(X(s.start.x), Y(s.start.y), half, c, 0.5f);
        } else {
            // About one point for every 3 pixels of length, and at least two, so that there is a
            // segment to draw.
            auto pts = app::SampleStroke(s, std::max(2, int(s.Length() * kScale / 3)));
            for (std::size_t i = 1; i < pts.size(); ++i)
                canvas.Segment(X(pts[i - 1].x), Y(pts[i - 1].y), X(pts[i].x), Y(pts[i].y), 3, c);
            // One arrow halfway and one at the end. Its direction comes from a point slightly
            // earlier on the stroke, 0.46 to 0.5 and 0.96 to 1, so no point past the end is asked
            // for.
            for (float t : {0.5f, 1.0f}) {
                LetterPoint a = s.PointAt(t - 0.04f), b = s.PointAt(t);
                // The difference is taken after conversion to pixels, so the turned y axis is
                // already in it.
                DrawArrow(canvas, X(b.x), Y(b.y), X(b.x) - X(a.x), Y(b.y) - Y(a.y), c);
            }
        }
    }
    // Start markers last, so a chained stroke's marker sits over the stroke before it.
    index = 0;
    // Centres of the markers placed so far in this letter. A marker closer than 16 pixels to one
    // of them moves right by 20 until it is clear of all; as 20 exceeds 16, one move clears a
    // marker at the same spot.
    std::vector<std::pair<float, float>> markers;
    for (auto& s : letter.strokes) {
        Rgb c = kPalette[index++ % std::size(kPalette)];
        LetterPoint p = s.Start();
        float mx = X(p.x), my = Y(p.y);
        // A start on an earlier start (A's second leg) moves aside, so both numbers can be read.
        while (std::any_of(markers.begin(), markers.end(), [&](auto& m) { return std::hypot(m.first - mx, m.second - my) < 16; }))
            mx += 20;
        markers.push_back({mx, my});
        canvas.Disc(mx, my, 10, c);
        // The number shown is the stroke's own from value, not its position in the list.
        Text(canvas, fonts.small, std::to_string(s.from), int(mx), int(my), {255, 255, 255}, true);
    }

    Text(canvas, fonts.label, letter.title + "-" + set.word, cellX + 8, cellY + 4, {40, 40, 40});
    int faultY = int(Y(g.descender)) + 10;
    // Each fault found in the letter gets its own red line, 14 pixels apart, starting just under
    // the descender guide.
    for (auto& fault : app::CheckLetter(letter, set)) {
        Text(canvas, fonts.small, fault, cellX + 6, faultY, {200, 0, 0});
        faultY += 14;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LETTERS.txt OUT.png [--font FONT.ttf] [--scale PIXELS_PER_UNIT] [--only TITLES]\n", argv[0]);
        return 2;
    }
    std::string fontFile = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf", only;
    // Options come in pairs of name and value. A last name without a value is ignored, and an
    // unknown name is skipped together with its value. A scale that is not a number reads as 0 and
    // is raised to 0.5.
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--font") fontFile = argv[i + 1];
        else if (option == "--scale") kScale = std::clamp(float(std::atof(argv[i + 1])), 0.5f, 20.0f);
        else if (option == "--only") only = argv[i + 1];
    }
    LetterSet set = app::LoadLetterSet(argv[1]);
    // With "AB", the letters titled A and B stay. Titles that are not exactly one byte long are
    // dropped too.
    if (!only.empty())
        std::erase_if(set.letters, [&](const Letter& l) { return l.title.size() != 1 || only.find(l.title[0]) == std::string::npos; });
    // Also reached when the filter above removed everything. The code below divides by the number
    // of columns and reads the first letter, so an empty set must stop here.
    if (set.letters.empty()) {
        std::fprintf(stderr, "no letters in %s\n", argv[1]);
        return 1;
    }
    if (TTF_Init() != 0) return 1;

    const auto& g = set.guides;
    float widest = 0;
    for (auto& l : set.letters) widest = std::max(widest, l.width);
    int cellW = int((widest + set.strokeWidth) * kScale) + 2 * kPad;
    // The extra 60 pixels leave height for the title above the letter and the fault lines below
    // it.
    int cellH = int((g.top - g.descender + set.strokeWidth) * kScale) + 2 * kPad + 60;
    int columns = std::min(kColumns, int(set.letters.size()));
    // Rounds up, so a part-filled last row still gets its space: 26 letters in 7 columns make (26
    // + 6) / 7 = 4 rows.
    int rows = (int(set.letters.size()) + columns - 1) / columns;
    Canvas canvas(cellW * columns, cellH * rows);

    // The first remaining letter decides for the whole set which reference glyph sizes the font.
    bool capitals = !set.letters[0].title.empty() && std::isupper(static_cast<unsigned char>(set.letters[0].title[0]));
    Fonts fonts;
    fonts.glyph = GlyphFont(fontFile, capitals ? 'H' : 'l', (g.top - g.base) * kScale);
    fonts.label = TTF_OpenFont(fontFile.c_str(), 18);
    fonts.small = TTF_OpenFont(fontFile.c_str(), 12);
    if (!fonts.glyph) std::fprintf(stderr, "no font %s: drawing without glyphs\n", fontFile.c_str());

    // Where the font puts its lines, in the set's units, to compare with the file's guides.
    if (fonts.glyph) {
        // Pixels in one hundredth of the height from base to top. The metrics are in pixels, so
        // dividing by this puts the top guide's height at 100.
        float unit = (g.top - g.base) * kScale / 100.0f;
        std::printf("font lines in letter units (top = 100):");
        for (auto& letter : set.letters) {
            char ch = letter.title.empty() ? ' ' : letter.title[0];
            int minx, maxx, miny, maxy, advance;
            TTF_GlyphMetrics(fonts.glyph, Uint16(ch), &minx, &maxx, &miny, &maxy, &advance);
            std::printf("\n  %c ink x %.1f..%.1f (%.1f wide) y %.1f..%.1f", ch, minx / unit, maxx / unit, (maxx - minx) / unit, miny / unit, maxy / unit);
        }
        std::printf("\n");
    }

    for (std::size_t i = 0; i < set.letters.size(); ++i) {
        int cx = int(i % std::size_t(columns)) * cellW, cy = int(i / std::size_t(columns)) * cellH;
        // Each cell draws its upper and left border; the neighbours to the right and below supply
        // the other two.
        for (int x = cx; x < cx + cellW; ++x) canvas.Blend(x, cy, {200, 200, 200}, 1);
        for (int y = cy; y < cy + cellH; ++y) canvas.Blend(cx, y, {200, 200, 200}, 1);
        DrawLetter(canvas, set, set.letters[i], cx, cy, cellW, fonts);
    }
    // The result is kept while the fonts are closed, which has to happen before TTF_Quit.
    int rc = IMG_SavePNG(canvas.surface(), argv[2]) == 0 ? 0 : 1;
    for (TTF_Font* f : {fonts.glyph, fonts.label, fonts.small})
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    return rc;
}
