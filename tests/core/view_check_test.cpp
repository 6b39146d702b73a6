// The screen reference check: one warning naming every empty field, silence when all are set.
#include "core/view_check.h"

#include <gtest/gtest.h>

#include "engine/core/all.h"

namespace {

struct ViewCheck : testing::Test {
    engine::Engine engine;
    engine::LogRecorder log;
    ViewCheck() {
        engine::Debug::SetEcho(false);
        engine.registry().Register("Screen", [](engine::Scene&) {});
        engine.Boot("Screen");
    }
    ~ViewCheck() override { engine::Debug::SetEcho(true); }
};

TEST_F(ViewCheck, OneWarningNamesEveryEmptyFieldInOrder) {
    auto& present = engine::GameObject::Create("Present");
    engine::Ref<engine::GameObject> set = present, empty, alsoEmpty;

    EXPECT_FALSE(app::CheckView("Screen", {{"First", empty}, {"Set", set}, {"Third", alsoEmpty}}));

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Screen: the scene did not set First, Third; those parts stay still");
}

TEST_F(ViewCheck, AllSetSaysNothing) {
    auto& present = engine::GameObject::Create("Present");
    engine::Ref<engine::GameObject> set = present;
    EXPECT_TRUE(app::CheckView("Screen", {{"Set", set}}));
    EXPECT_TRUE(app::CheckView("Screen", {}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
