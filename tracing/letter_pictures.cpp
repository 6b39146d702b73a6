// SVG text of the stroke pictures, kept to the plain shapes the picture loader draws.
#include "tracing/letter_pictures.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/render/asset_provider.h"
#include "tracing/stroke_fill_setup.h"

namespace app::LetterPictures {

namespace {

// Builds the SVG text of strokes, dots, ring, badge and arrow and registers each with the engine
// under a key. Sizes are rounded to whole pixels, a shared opening tag starts the text, and the
// picture functions hand it to DefinePicture and return the key. The two stroke text builders
// register nothing. No state is kept: a repeated call builds and registers its picture again.
constexpr float kDegToRad = 0.017453292f;

// The classic locale keeps the decimal mark a point: with a comma, 46.5 would come out as "46,50",
// which SVG reads as two numbers.
std::ostringstream Stream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2);
    return out;
}

// Never below 1, so no picture gets an empty side: 92.4 gives 92, 0.3 gives 1.
int Whole(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

std::string Open(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">";
}

std::string Defined(const std::string& key, const std::string& svg) {
    engine::DefinePicture(key, svg);
    return key;
}

}  // namespace

std::string CapsuleSvg(float width, float length) {
    int w = Whole(width), h = Whole(length);
    auto out = Stream();
    out << Open(w, h) << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" rx=\"" << w / 2.0f
        << "\" ry=\"" << w / 2.0f << "\" fill=\"#ffffff\"/></svg>";
    return out.str();
}

std::string Capsule(float width, float length) {
    // The key holds the same rounded sizes that CapsuleSvg draws, so calls sharing a key share the
    // picture: 92.3 by 751.8 is capsule_92_752.
    return Defined("letters/capsule_" + std::to_string(Whole(width)) + "_" + std::to_string(Whole(length)) + ".svg",
                   CapsuleSvg(width, length));
}

std::string SectorSvg(float radius, float width, float sweep, int fillOrigin, bool clockwise) {
    // The stroke lies half inside and half outside its radius: radius 100 and width 40 give side
    // 240, centre 120 and an outer edge at 120.
    int side = Whole(2 * radius + width);
    float c = side / 2.0f;
    auto out = Stream();
    out << Open(side, side);
    // An SVG arc that ends where it starts draws nothing, so a full turn is drawn as a circle.
    if (sweep >= 359.5f) {
        out << "<circle cx=\"" << c << "\" cy=\"" << c << "\" r=\"" << radius << "\" fill=\"none\" stroke=\"#ffffff\""
            << " stroke-width=\"" << width << "\"/>";
    } else {
        // SVG's y runs down: an angle a is the point (c + r cos a, c - r sin a), and its sweep flag 1
        // is clockwise on the screen.
        float from = OriginDirection(fillOrigin);
        float to = clockwise ? from - sweep : from + sweep;
        auto x = [&](float a) { return c + radius * std::cos(a * kDegToRad); };
        auto y = [&](float a) { return c - radius * std::sin(a * kDegToRad); };
        // The first flag asks for the longer way round: without it a sweep of 270 degrees would
        // come out as an arc of 90.
        out << "<path d=\"M " << x(from) << " " << y(from) << " A " << radius << " " << radius << " 0 "
            << (sweep > 180 ? 1 : 0) << " " << (clockwise ? 1 : 0) << " " << x(to) << " " << y(to)
            << "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" << width << "\" stroke-linecap=\"round\"/>";
    }
    out << "</svg>";
    return out.str();
}

std::string Sector(float radius, float width, float sweep, int fillOrigin, bool clockwise) {
    return Defined("letters/arc_" + std::to_string(Whole(radius)) + "_" + std::to_string(Whole(width)) + "_" +
                       std::to_string(Whole(sweep)) + "_" + std::to_string(fillOrigin) + (clockwise ? "_cw" : "_ccw") +
                       ".svg",
                   SectorSvg(radius, width, sweep, fillOrigin, clockwise));
}

std::string Disc() {
    return Defined("letters/disc.svg", Open(128, 128) + "<circle cx=\"64\" cy=\"64\" r=\"64\" fill=\"#ffffff\"/></svg>");
}

std::string StartRing() {
    // The outline of 18 on radius 54 covers 45 to 63, just inside the box's 64.
    return Defined("letters/start_ring.svg",
                   Open(128, 128) +
                       "<circle cx=\"64\" cy=\"64\" r=\"54\" fill=\"#ffffff\" stroke=\"#2fa84f\" stroke-width=\"18\"/>"
                       "<circle cx=\"64\" cy=\"64\" r=\"18\" fill=\"#2fa84f\"/></svg>");
}

std::string Badge() {
    return Defined("letters/badge.svg",
                   Open(128, 128) +
                       "<circle cx=\"64\" cy=\"64\" r=\"58\" fill=\"#ff8a1f\" stroke=\"#ffffff\" stroke-width=\"10\"/></svg>");
}

std::string Arrow() {
    return Defined("letters/arrow.svg",
                   Open(128, 128) +
                       "<polygon points=\"18,38 70,38 70,12 120,64 70,116 70,90 18,90\" fill=\"#ff8a1f\""
                       " stroke=\"#ffffff\" stroke-width=\"10\" stroke-linejoin=\"round\"/></svg>");
}

}  // namespace app::LetterPictures
