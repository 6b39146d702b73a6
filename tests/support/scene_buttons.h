// The buttons a loaded scene shows, by name, and the check that a table of cases covers them all.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/ui/button.h"

namespace support {

// The names of the active buttons of the loaded scenes, in creation order.
inline std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) names.push_back(button->gameObject().name);
    return names;
}

// Fails once for every button the screen shows that has no row, and every row whose button the
// screen does not show: a button added to a screen fails here until a row tests it.
inline void ExpectARowPerButton(const std::vector<std::string>& buttons, const std::vector<std::string>& rows) {
    const std::set<std::string> shown(buttons.begin(), buttons.end()), tested(rows.begin(), rows.end());
    EXPECT_EQ(shown.size(), buttons.size()) << "two buttons share a name";
    for (const auto& name : shown)
        if (!tested.contains(name)) ADD_FAILURE() << "button " << name << " has no row in the table";
    for (const auto& name : tested)
        if (!shown.contains(name)) ADD_FAILURE() << "the screen shows no button " << name << " for its row";
}

}  // namespace support
