// The monkey tool over every registered scene, briefly: no crash (the sanitizer build checks the
// rest), every scene visited, and no error logged.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "scenes/all_scenes.h"
#include "tools/monkey/monkey.h"

TEST(MonkeyTool, RunsItsFramesOverEveryRegisteredScene) {
    monkey::Options options;
    options.frames = 20000;
    options.seed = 7;
    options.inputsPerLife = 60;
    monkey::Report report = monkey::Run(options);
    EXPECT_EQ(report.frames, options.frames);
    engine::SceneRegistry registry;
    RegisterAllScenes(registry);
    for (const auto& name : registry.Names()) EXPECT_GT(report.framesIn[name], 0u) << name;
    for (const auto& [kind, n] : report.errors) ADD_FAILURE() << n << " x " << kind;
}

TEST(MonkeyTool, KindsBlankNamesAndNumbers) {
    EXPECT_EQ(monkey::KindOf("Scene 'Tracing' cannot be loaded at 12.5"), "Scene '*' cannot be loaded at #");
    EXPECT_EQ(monkey::KindOf("no \"quote end"), "no \"quote end");
}
