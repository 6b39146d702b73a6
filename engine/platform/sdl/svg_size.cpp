// Reading the declared width and height of an SVG document.
#include "engine/platform/sdl/svg_size.h"

#include <cmath>
#include <vector>

#include "engine/core/number_text.h"
#include "engine/core/safe_file.h"

namespace engine::sdl {

namespace {

// Works out an SVG's size from the text of its first "<svg" tag alone, without parsing the
// document. Width and height must both read as numbers within the limits, and a view box, if
// present, must pass its own check, or there is no size at all. The file form passes the header it
// read to the text form, so both keep the same rules.
constexpr int kLargestSide = 16384;
constexpr std::size_t kHeaderBytes = 4096;

// The text of a whole attribute of the tag, quotes removed.
std::optional<std::string> AttributeText(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: not the tail of another one ("stroke-width").
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r') continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        // A longer name that merely starts with this one has no equals sign here, so the search
        // moves on to the next match.
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
        char quote = tag[p];
        std::size_t end = tag.find(quote, p + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

std::optional<int> Side(const std::string& tag, const std::string& name) {
    auto value = AttributeText(tag, name);
    if (!value) return std::nullopt;
    if (value->size() > 2 && value->compare(value->size() - 2, 2, "px") == 0) value->resize(value->size() - 2);
    auto v = WholeNumber<double>(*value);
    // Written as a negated comparison so that NaN is refused too. The range is checked before
    // rounding: 0.6 is refused, not rounded up to 1.
    if (!v || !(*v >= 1) || *v > kLargestSide) return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

// No view box, or four finite numbers with a width and height above zero.
bool ViewBoxValid(const std::string& tag) {
    auto box = AttributeText(tag, "viewBox");
    if (!box) return true;
    // With every separator a space, "0,0,24,24" and "0 0 24 24" split alike; the empty pieces
    // between neighbouring separators are skipped below.
    for (char& c : *box)
        if (c == ',' || c == '\t' || c == '\n' || c == '\r') c = ' ';
    std::vector<double> numbers;
    for (std::size_t at = 0; at < box->size();) {
        std::size_t end = box->find(' ', at);
        if (end == std::string::npos) end = box->size();
        if (end > at) {
            auto v = WholeNumber<double>(box->substr(at, end - at));
            if (!v) return false;
            numbers.push_back(*v);
        }
        at = end + 1;
    }
    // The first two numbers may be negative, as in "-8 -8 16 16".
    return numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0 && numbers[2] <= 1e6 && numbers[3] <= 1e6;
}

}  // namespace

std::optional<std::pair<int, int>> SvgDeclaredSize(const std::string& text) {
    std::size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string tag = text.substr(open + 4, close - open - 4);
    auto w = Side(tag, "width"), h = Side(tag, "height");
    if (!w || !h || !ViewBoxValid(tag)) return std::nullopt;
    return std::make_pair(*w, *h);
}

std::optional<std::pair<int, int>> SvgFileSize(const std::string& path) {
    // A root tag that does not close within these first bytes counts as declaring no size.
    FileRead head = ReadRegularFile(path, file_limits::kPicture, OverLimit::Refuse, kHeaderBytes);
    if (!head.ok()) return std::nullopt;
    return SvgDeclaredSize(head.bytes);
}

}  // namespace engine::sdl
