// One letter button of the album.
#include "tracing/table_shape.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

// Gives a button without an ID the number between the first two dashes of its name. "Shape-7"
// gives 7; "Shape-7b" leaves a character unread and "Shape" has nothing to parse, so both keep -1
// and log a warning.
void TableShape::Start() {
    if (ID != -1) return;
    const std::string& n = name();
    const auto dash = n.find('-');
    const std::string part = dash == std::string::npos ? std::string() : n.substr(dash + 1, n.find('-', dash + 1) - dash - 1);
    try {
        std::size_t used = 0;
        const int value = std::stoi(part, &used);
        if (used == part.size()) {
            ID = value;
            return;
        }
    } catch (const std::exception&) {
    }
    engine::Debug::LogWarning("TableShape: no letter number in the name '" + n + "'; it stays -1");
}
