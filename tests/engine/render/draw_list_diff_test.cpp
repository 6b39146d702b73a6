// The draw list diff: what changed between two frames, what did not, and the regions to draw again.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list_diff.h"

using namespace engine;

namespace {

// A unit square of a picture with its lower left corner at (x, y).
DrawCommand Square(const std::string& picture, float x, float y, float size = 1) {
    DrawCommand c;
    c.texture = picture;
    const Color w = Color::white();
    // Two triangles share the diagonal from lower left to upper right, which makes six vertices.
    // The texture's v runs downward: 1 on the bottom edge, 0 on the top.
    c.triangles = {{{x, y}, {0, 1}, w},        {{x + size, y}, {1, 1}, w},        {{x + size, y + size}, {1, 0}, w},
                   {{x, y}, {0, 1}, w},        {{x + size, y + size}, {1, 0}, w}, {{x, y + size}, {0, 0}, w}};
    c.source = picture;
    return c;
}

DrawList Scene(std::vector<DrawCommand> commands) {
    DrawList list;
    list.commands = std::move(commands);
    return list;
}

// The indexes in the tests count this list: 0 is the backdrop from (-8, -5) to (8, 11), and 1, 2
// and 3 are unit squares with gaps of 2 units between them.
DrawList Base() { return Scene({Square("Back", -8, -5, 16), Square("A", 0, 0), Square("B", 3, 0), Square("C", 6, 0)}); }

TEST(DrawListDiff, MarksOnlyTheCommandsThatDifferAndKeepsTheOthers) {
    struct Case {
        const char* what;
        DrawList after;
        // `removed` holds indexes into the list before and `added` indexes into the list after, so
        // one command can have a different number in each.
        std::vector<std::size_t> removed, added;
    };
    DrawList moved = Base();
    moved.commands[2] = Square("B", 3, 1);
    DrawList tinted = Base();
    tinted.commands[1].triangles[0].color = Color{1, 0, 0, 1};
    DrawList inserted = Base();
    // B and C shift to 3 and 4 yet still pair with their old selves, which leaves only index 2 as
    // added.
    inserted.commands.insert(inserted.commands.begin() + 2, Square("Hand", 1, 1));
    DrawList dropped = Base();
    dropped.commands.erase(dropped.commands.begin() + 1);
    DrawList swapped = Base();
    // The order becomes Back, B, A, C. Drawing order counts, so one of the two must be marked: B
    // keeps its match, while A leaves index 1 and returns at index 2.
    std::swap(swapped.commands[1], swapped.commands[2]);
    DrawList text = Base();
    DrawCommand label;
    label.isText = true;
    label.text = "1/26";
    text.commands.push_back(label);
    DrawList renamed = Base();
    renamed.commands[3].source = "C copy";

    const Case cases[] = {
        {"the same frame", Base(), {}, {}},
        {"a picture moved", moved, {2}, {2}},
        {"a colour changed", tinted, {1}, {1}},
        {"a picture came in between", inserted, {}, {2}},
        {"a picture went", dropped, {1}, {}},
        {"two swapped places", swapped, {1}, {2}},
        {"a text on top", text, {}, {4}},
        {"only the name of its object", renamed, {3}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawListChange change = CompareDrawLists(Base(), c.after);
        EXPECT_FALSE(change.whole);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.added, c.added);
        EXPECT_EQ(change.none(), c.removed.empty() && c.added.empty());
    }
}

// Each of the four lists differs from the base in one field outside the commands. Even a camera
// shift of 0.01 sets `whole`.
TEST(DrawListDiff, ANewViewOrBackgroundIsAWholeChange) {
    DrawList camera = Base();
    camera.cameraCenter = {0.01f, 0};
    DrawList zoom = Base();
    zoom.orthographicSize = 6;
    DrawList shape = Base();
    shape.aspect = 4.0f / 3.0f;
    DrawList clear = Base();
    clear.clearColor = Color::white();
    for (const DrawList& after : {camera, zoom, shape, clear}) EXPECT_TRUE(CompareDrawLists(Base(), after).whole);
}

TEST(DrawListDiff, EqualCommandsMatchInOrderEvenWhenTheyRepeat) {
    // Rows of equal stars, one of them filled: only that one differs.
    std::vector<DrawCommand> stars;
    for (int i = 0; i < 5; ++i) stars.push_back(Square("Star", 0, 0));
    DrawList before = Scene(stars);
    // Pairing any four of the old stars would explain the new list equally well. The expected
    // answer pairs them place for place: 0 to 2 and 4 stay, 3 is replaced.
    stars[3].texture = "StarFilled";
    DrawListChange change = CompareDrawLists(before, Scene(stars));
    EXPECT_EQ(change.removed, std::vector<std::size_t>{3});
    EXPECT_EQ(change.added, std::vector<std::size_t>{3});
}

TEST(DrawListDiff, AMovedPictureMarksItsOldAndItsNewPlace) {
    DrawList after = Base();
    after.commands[2] = Square("B", 3, 2);
    // The change refers to commands by index, so it must be passed with the same two lists it was
    // computed from.
    auto regions = ChangedRegions(CompareDrawLists(Base(), after), Base(), after, WorldBounds);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0], (DrawBox{3, 0, 4, 1})) << "where it was";
    EXPECT_EQ(regions[1], (DrawBox{3, 2, 4, 3})) << "where it is";

    // A short move overlaps itself: one region over both places.
    after.commands[2] = Square("B", 3.5f, 0.5f);
    regions = ChangedRegions(CompareDrawLists(Base(), after), Base(), after, WorldBounds);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], (DrawBox{3, 0, 4.5f, 1.5f}));
}

TEST(DrawListDiff, ManyScatteredChangesBecomeOneRegion) {
    std::vector<DrawCommand> before, after;
    for (int i = 0; i < 12; ++i) {
        before.push_back(Square("Dot", 2.0f * i, 0));
        // Each dot rises by a quarter of its height, so its old and new boxes merge into one 1.25
        // high, while neighbours stay 1 unit apart.
        after.push_back(Square("Dot", 2.0f * i, 0.25f));
    }
    auto change = CompareDrawLists(Scene(before), Scene(after));
    EXPECT_EQ(ChangedRegions(change, Scene(before), Scene(after), WorldBounds, 12).size(), 12u);
    // Twelve regions exceed the limit of 8 and collapse into their common box, whose right edge is
    // the last dot's 2 * 11 + 1 = 23.
    auto one = ChangedRegions(change, Scene(before), Scene(after), WorldBounds, 8);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (DrawBox{0, 0, 23, 1.25f}));
}

TEST(DrawListDiff, TextIsBoundedByItsTurnedRectangleAndEmptyCommandsByNothing) {
    DrawCommand label;
    label.isText = true;
    label.rectMin = {-2, -1};
    label.rectMax = {2, 1};
    EXPECT_EQ(WorldBounds(label), (DrawBox{-2, -1, 2, 1}));
    // A quarter turn swaps the half extents, 2 by 1 becoming 1 by 2. The tolerance below allows
    // for rounding in the rotation.
    label.rotation = 90;
    DrawBox turned = WorldBounds(label);
    EXPECT_NEAR(turned.xMin, -1, 1e-5);
    EXPECT_NEAR(turned.xMax, 1, 1e-5);
    EXPECT_NEAR(turned.yMin, -2, 1e-5);
    EXPECT_NEAR(turned.yMax, 2, 1e-5);
    EXPECT_TRUE(WorldBounds(DrawCommand{}).empty());

    // A command that covers nothing adds no region.
    DrawList after = Base();
    after.commands.push_back(DrawCommand{});
    EXPECT_TRUE(ChangedRegions(CompareDrawLists(Base(), after), Base(), after, WorldBounds).empty());
}

}  // namespace
