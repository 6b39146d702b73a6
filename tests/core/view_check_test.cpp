// The screen reference check: one warning naming every empty field, silence when all are set.
#include "core/view_check.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

// Boots an engine with one empty scene and hands app::CheckView lists of name and reference pairs.
// The result tells whether every reference was set, and the captured log shows whether a warning
// was written.
struct ViewCheck : support::EngineFixture, testing::Test {
    ViewCheck() {
        engine.registry().Register("Screen", [](engine::Scene&) {});
        engine.Boot("Screen");
    }
};

TEST_F(ViewCheck, OneWarningNamesEveryEmptyFieldInOrder) {
    auto& present = engine::GameObject::Create("Present");
    engine::Ref<engine::GameObject> set = present, empty, alsoEmpty;

    // The set entry stands between the two empty ones, so the message has to skip it and still
    // keep the list's order.
    EXPECT_FALSE(app::CheckView("Screen", {{"First", empty}, {"Set", set}, {"Third", alsoEmpty}}));

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Screen: the scene did not set First, Third; those parts stay still");
}

TEST_F(ViewCheck, AllSetSaysNothing) {
    auto& present = engine::GameObject::Create("Present");
    engine::Ref<engine::GameObject> set = present;
    EXPECT_TRUE(app::CheckView("Screen", {{"Set", set}}));
    // An empty list has nothing missing, so it passes in silence too.
    EXPECT_TRUE(app::CheckView("Screen", {}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
