// Tests of where the app looks for its assets: the variable, a build folder, an installed prefix.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/sdl/asset_folder.h"
#include "support/temp_dir.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// A given environment path wins even though nothing creates "/elsewhere" here; after it come
// assets beside the binary, then share/abjad beside its bin folder, then the fallback.
TEST(AssetFolder, TakesTheFirstPlaceThatExists) {
    support::TempDir dir("abjad_asset_folder_");
    const fs::path root = dir.path;
    fs::create_directories(root / "build/bin/assets");
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/abjad");
    // With both places present, this tree pins their order: both/bin/assets must win over
    // both/share/abjad.
    fs::create_directories(root / "both/bin/assets");
    fs::create_directories(root / "both/share/abjad");
    // Neither place exists around this binary, so the fallback comes back as given, though the
    // test never creates it.
    fs::create_directories(root / "bare/bin");
    const std::string fallback = "/built/assets";
    struct Case {
        const char* environment;
        fs::path binaryFolder;
        // Compared as text, so spelling matters: prefix/bin must give prefix/share/abjad, not
        // prefix/bin/../share/abjad.
        std::string expected;
    } cases[] = {
        {"/elsewhere", root / "build/bin", "/elsewhere"},
        {"", root / "build/bin", (root / "build/bin/assets").string()},
        {nullptr, root / "prefix/bin", (root / "prefix/share/abjad").string()},
        {nullptr, root / "both/bin", (root / "both/bin/assets").string()},
        {nullptr, root / "bare/bin", fallback},
        {nullptr, "", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseAssetFolder(c.environment, c.binaryFolder.string(), fallback), c.expected)
            << "binary in " << c.binaryFolder;
}

}  // namespace
}  // namespace engine::sdl
