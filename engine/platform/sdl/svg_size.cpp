// Reading the declared width and height of an SVG document.
#include "engine/platform/sdl/svg_size.h"

#include <cmath>
#include <fstream>

namespace engine::sdl {

namespace {

constexpr int kLargestSide = 16384;
constexpr std::size_t kHeaderBytes = 4096;

std::optional<int> Attribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: not the tail of another one ("stroke-width").
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r') continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
        char quote = tag[p];
        std::size_t end = tag.find(quote, p + 1);
        if (end == std::string::npos) return std::nullopt;
        std::string value = tag.substr(p + 1, end - p - 1);
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
        try {
            std::size_t used = 0;
            double v = std::stod(value, &used);
            if (used != value.size() || !(v >= 1) || v > kLargestSide) return std::nullopt;
            return static_cast<int>(std::lround(v));
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> SvgDeclaredSize(const std::string& text) {
    std::size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string tag = text.substr(open + 4, close - open - 4);
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    return std::make_pair(*w, *h);
}

std::optional<std::pair<int, int>> SvgFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return SvgDeclaredSize(head);
}

}  // namespace engine::sdl
