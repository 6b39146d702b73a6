// Every scene name the code uses is registered, and nothing is registered under a name the list lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "engine/core/scene.h"
#include "scenes/all_scenes.h"

TEST(SceneRegistry, HoldsExactlyTheNamedScenes) {
    const std::vector<std::string> named(std::begin(scenes::kAll), std::end(scenes::kAll));
    engine::SceneRegistry registry;
    RegisterAllScenes(registry);
    for (const std::string& name : named) EXPECT_TRUE(registry.Has(name)) << name << " is not registered";
    for (const std::string& name : registry.Names())
        EXPECT_NE(std::find(named.begin(), named.end(), name), named.end())
            << name << " is registered but not in core/scene_names.h";
}
