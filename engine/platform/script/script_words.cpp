// Reading the words of a script command and writing the words of its reply.
#include "engine/platform/script/script_words.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/core/number_text.h"
#include "engine/platform/script/scene_query.h"

namespace engine::script_words {

// Turns command words into checked numbers and points, and builds reply text. The readers report a
// bad word as an empty optional instead of throwing, and CanvasPoint builds on Coordinate, which
// builds on Float. The reply helpers return plain strings, with OneLine meant for the finished
// reply.
std::optional<float> Float(const std::string& word) { return WholeNumber<float>(word); }

std::optional<int> Int(const std::string& word) { return WholeNumber<int>(word); }

std::optional<float> Coordinate(const std::string& word) {
    auto v = Float(word);
    // The limit itself passes: 1000000 and -1000000 are taken, 1000001 is not.
    if (!v || std::fabs(*v) > kMaxCoordinate) return std::nullopt;
    return v;
}

std::optional<Vector2> CanvasPoint(const std::vector<std::string>& words, std::size_t first) {
    // Checked before indexing: with `first` 1 there must be at least 3 words. Extra words are
    // ignored here.
    if (words.size() < first + 2) return std::nullopt;
    auto x = Coordinate(words[first]);
    auto y = Coordinate(words[first + 1]);
    if (!x || !y) return std::nullopt;
    return SceneQuery::CanvasToScreen({*x, *y});
}

std::string Error(const std::string& why) { return "error: " + why; }

std::string NoObjectNamed(const std::string& name) { return Error("no active object named " + Quoted(name)); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Word(const std::string& name) {
    return name.empty() || name.find_first_of(" \t\"") != std::string::npos ? Quoted(name) : name;
}

std::string CanvasText(Vector2 screen) {
    Vector2 c = SceneQuery::ScreenToCanvas(screen);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(1) << c.x << ' ' << c.y;
    return out.str();
}

std::string OneLine(const std::string& reply) {
    if (reply.find_first_of("\\\n\r") == std::string::npos) return reply;
    std::string out;
    out.reserve(reply.size() + 8);
    for (char c : reply) {
        // The backslash is doubled so that a real new line, written as backslash and n, stays
        // distinct from those two characters in the reply.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

}  // namespace engine::script_words
