// Tests of the children of a device: which exist, their own animals, their names, the active one.
#include <gtest/gtest.h>

#include <string>

#include "core/child_profiles.h"
#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"

namespace {

TEST(ChildProfiles, EachChildKeepsAnAnimalOfItsOwnAndOnlyMadeChildrenCanBeActive) {
    engine::Engine e;
    EXPECT_TRUE(app::ChildExists(0));
    EXPECT_FALSE(app::ChildExists(1));
    EXPECT_FALSE(app::SetActiveChild(1)) << "a child no parent made";
    EXPECT_EQ(app::ActiveChild(), 0);

    app::SetChildAnimal(1, 2);
    app::SetChildAnimal(2, 3);
    EXPECT_TRUE(app::SetActiveChild(2));
    EXPECT_EQ(app::ActiveChild(), 2);
    struct Case {
        int child, from, expected;
    };
    const Case cases[] = {
        {1, 3, 4},  // 3 is child 3's: the next free one
        {3, 0, 1},  // 0 is the first child's, 1 is free
        {1, 2, 2},  // its own animal is free for itself
        {1, 8, 1},  // round the eight
    };
    for (const Case& c : cases) EXPECT_EQ(app::FreeAnimal(c.child, c.from), c.expected) << c.child << " from " << c.from;
    e.prefs().SetInt("ActiveProfile", 9);
    EXPECT_EQ(app::ActiveChild(), 0);
    e.prefs().SetInt("Profile1-Animal", 42);
    EXPECT_EQ(app::ChildAnimal(1), 1) << "an animal out of range reads as the child's own number";
}

TEST(ChildProfiles, AFirstNameIsAtMostTwelveLetters) {
    engine::Engine e;
    const std::pair<const char*, bool> cases[] = {
        {"", true},        {"Sari", true},          {"Ana Maria", true},     {"Abcdefghijkl", true},
        {"Abcdefghijklm", false}, {" Sari", false}, {"Sari ", false},        {"Sa  ri", false},
        {"Sari1", false},  {"Sa\nri", false},       {"Jean-Luc", true},      {"<b>", false},
    };
    for (auto [name, ok] : cases) {
        EXPECT_EQ(app::SetChildName(1, name), ok) << name;
        if (ok) {
            EXPECT_EQ(app::ChildName(1), name);
        }
    }
    EXPECT_EQ(app::ChildName(1), "Jean-Luc") << "a refused name leaves the last good one";
}

}  // namespace
