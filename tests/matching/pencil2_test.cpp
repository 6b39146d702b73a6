// Pencil scales: who decides them, the scale animation and the choice of the current pencil.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace {

// Checks how the pencils' two scales are settled, how a pencil grows and shrinks when the choice
// changes, and how nearly equal floats are compared. A zero vector in the configured fields means
// that the value is not set and has to be derived. The scales live in the game manager and are
// shared by the pencils, so they are fixed once, in the first frame.
struct ScaleCase {
    engine::Vector3 configuredDefault, configuredActive;
    engine::Vector3 expectDefault, expectActive;
};

class PencilScales : public BoardFixture, public testing::TestWithParam<ScaleCase> {};

TEST_P(PencilScales, TheFirstPencilDecidesUnlessConfigured) {
    const ScaleCase c = GetParam();
    engine.Boot(kScene);
    // The values must go in between the boot and the first frame, because that frame settles the
    // scales. An unset active scale is 1.2 times the default on each axis: (2, 2, 1) gives (2.4,
    // 2.4, 1.2). The 3 of pencils1 must not show up.
    gm().pencilDefaultScale = c.configuredDefault;
    gm().pencilActiveScale = c.configuredActive;
    engine::GameObject::Find("pencils0")->transform().localScale = {2, 2, 1};
    engine::GameObject::Find("pencils1")->transform().localScale = {3, 3, 1};
    platform.Frames(1);
    EXPECT_EQ(gm().pencilDefaultScale, c.expectDefault);
    EXPECT_EQ(gm().pencilActiveScale, c.expectActive);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PencilScales,
    testing::Values(ScaleCase{{}, {}, {2, 2, 1}, {2.4f, 2.4f, 1.2f}},
                    ScaleCase{{1, 1, 1}, {}, {1, 1, 1}, {1.2f, 1.2f, 1.2f}},
                    ScaleCase{{}, {5, 5, 1}, {2, 2, 1}, {5, 5, 1}}));

TEST(Pencils, TheCurrentPencilIsEnlargedAtStartAndOthersShrinkWhenChosen) {
    BoardFixture f;
    f.Start();
    f.platform.Seconds(1);
    auto& red = *engine::GameObject::Find("pencils0")->GetComponent<Pencil2>();
    auto& blue = *engine::GameObject::Find("pencils1")->GetComponent<Pencil2>();
    EXPECT_NEAR(red.transform().localScale.x, 1.2f, 2e-6f);
    EXPECT_FALSE(red.runScale);
    EXPECT_FLOAT_EQ(red.transform().localScale.z, 1);  // only x and y animate

    // A click makes the pencil both current and previous at once; the one chosen before is shrunk
    // back to 1 by the same click.
    blue.OnPencilClick(&blue);
    EXPECT_EQ(f.gm().currentPencil.get(), &blue);
    EXPECT_EQ(f.gm().previousPencil.get(), &blue);
    f.platform.Seconds(1);
    EXPECT_NEAR(blue.transform().localScale.x, 1.2f, 2e-6f);
    EXPECT_NEAR(red.transform().localScale.x, 1, 2e-6f);

    // The current one again: enlarged again, never shrunk.
    blue.OnPencilClick(&blue);
    f.platform.Seconds(1);
    EXPECT_NEAR(blue.transform().localScale.x, 1.2f, 2e-6f);
    blue.OnPencilClick(nullptr);
    EXPECT_EQ(f.gm().currentPencil.get(), &blue);

    // The next press on a card takes the chosen colour.
    f.Send("down kiri0");
    EXPECT_EQ(f.dragging().lineColor, blue.color);
}

// The tolerance grows with the values: near 1.2 a gap of 1e-7 passes and 1e-5 does not, while
// beside 0 even 1e-30 counts as different.
TEST(Pencils, ApproximatelyFollowsTheRelativeRule) {
    EXPECT_TRUE(Pencil2::Approximately(1.2f, 1.2f + 1e-7f));
    EXPECT_FALSE(Pencil2::Approximately(1.2f, 1.2f + 1e-5f));
    EXPECT_TRUE(Pencil2::Approximately(0, 0));
    EXPECT_FALSE(Pencil2::Approximately(0, 1e-30f));
}

}  // namespace
