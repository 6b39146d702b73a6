// Tests of the folder map: the checker on small trees, then every include of the app and the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "map/folder_map.h"
#include "support/temp_dir.h"

namespace {

using folder_map::SourceFile;

constexpr char kSmallMap[] = R"(# a small map
engine/core:
engine/ui:  engine/core
base = engine/core engine/ui
core:       engine/core
menus:      core base
tracing:    core
except tracing -> menus: the reason
unchecked tests: not code of the app
library SDL: engine/ui
)";

// Every case also holds this file, so the exception is in use.
const SourceFile kUsesException{"tracing/t.cpp", "#include \"menus/m.h\"\n"};

// Builds the message for an include whose edge has no row. The place is given as path:line, and
// the include stands in the text as it was written, so a relative path is not shown resolved.
std::string Forbidden(const std::string& where, const std::string& included, const std::string& edge) {
    return where + ": includes \"" + included + "\": " + edge + " is not on the map (edges.txt)";
}

// One source file and the full list of problems it must give. The field what also becomes the name
// of the test.
struct IncludeCase {
    const char* what;
    SourceFile file;
    std::vector<std::string> problems;
};

class Includes : public testing::TestWithParam<IncludeCase> {};

TEST_P(Includes, AreCheckedAgainstTheMap) {
    // A map with errors would make the result of Check meaningless, so the parse is asserted first
    // and stops the case.
    const auto map = folder_map::Parse(kSmallMap, "edges.txt");
    ASSERT_EQ(map.errors, std::vector<std::string>{});
    EXPECT_EQ(folder_map::Check(map, {GetParam().file, kUsesException}), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    FolderMap, Includes,
    testing::Values(
        IncludeCase{"its own folder and its row", {"menus/a.cpp", "#include \"menus/b.h\"\n#include \"core/c.h\"\n"}, {}},
        IncludeCase{"a name stands for its folders", {"menus/a.cpp", "#include \"engine/ui/x.h\"\n"}, {}},
        IncludeCase{"up the map",
                    {"core/a.cpp", "#include <vector>\n#include \"menus/m.h\"\n"},
                    {Forbidden("core/a.cpp:2", "menus/m.h", "core -> menus")}},
        IncludeCase{"rows are not transitive",
                    {"tracing/a.cpp", "#include \"engine/core/x.h\"\n"},
                    {Forbidden("tracing/a.cpp:1", "engine/core/x.h", "tracing -> engine/core")}},
        IncludeCase{"an exception goes one way",
                    {"menus/a.cpp", "#include \"tracing/t.h\"\n"},
                    {Forbidden("menus/a.cpp:1", "tracing/t.h", "menus -> tracing")}},
        IncludeCase{"spaced and inside a condition",
                    {"core/a.cpp", "#ifdef X\n  #  include \"menus/m.h\"  // why\n#endif\n"},
                    {Forbidden("core/a.cpp:2", "menus/m.h", "core -> menus")}},
        IncludeCase{"commented out, or in angle brackets",
                    {"core/a.cpp", "// #include \"menus/m.h\"\n#include <menus/m.h>\n"},
                    {}},
        IncludeCase{"a bare name is a neighbour, a relative path is resolved",
                    {"core/a.cpp", "#include \"b.h\"\n#include \"../menus/m.h\"\n"},
                    {Forbidden("core/a.cpp:2", "../menus/m.h", "core -> menus")}},
        IncludeCase{"a folder that is not on the map",
                    {"core/a.cpp", "#include \"widgets/w.h\"\n"},
                    {"core/a.cpp:1: includes \"widgets/w.h\": the folder widgets is not on the map (edges.txt)"}},
        IncludeCase{"a subfolder is a folder of its own",
                    {"engine/ui/a.cpp", "#include \"engine/ui/extra/e.h\"\n"},
                    {"engine/ui/a.cpp:1: includes \"engine/ui/extra/e.h\": the folder engine/ui/extra is not on the "
                     "map (edges.txt)"}},
        IncludeCase{"a library in its own folders", {"engine/ui/a.cpp", "#include <SDL.h>\n"}, {}},
        IncludeCase{"a library elsewhere",
                    {"core/a.cpp", "#include <SDL.h>\n#include <SDL2/SDL_image.h>\n#include <vector>\n"},
                    {"core/a.cpp:1: includes <SDL.h>: only engine/ui include SDL (edges.txt)",
                     "core/a.cpp:2: includes <SDL2/SDL_image.h>: only engine/ui include SDL (edges.txt)"}},
        IncludeCase{"code in a folder that is not on the map",
                    {"widgets/w.cpp", "#include \"core/c.h\"\n"},
                    {"widgets/w.cpp: its folder widgets is not on the map (edges.txt)"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "up the map" becomes
        // up_the_map. Two cases whose texts differ only in punctuation would get the same name,
        // which gtest refuses.
        std::string name;
        // The cast is needed because isalnum is undefined for a negative char.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The two kinds of useless exception side by side. No include uses either of them here, yet the
// one its row already allows is reported for that reason and not as unused.
TEST(FolderMap, AnExceptionNoIncludeNeedsOrThatItsRowAllowsIsReported) {
    const auto map = folder_map::Parse(std::string(kSmallMap) + "except menus -> core: allowed anyway\n", "edges.txt");
    ASSERT_EQ(map.errors, std::vector<std::string>{});
    EXPECT_EQ(folder_map::Check(map, {{"core/a.cpp", ""}}),
              (std::vector<std::string>{
                  "edges.txt:8: the exception tracing -> menus is used by no include any more: take it off the map",
                  "edges.txt:11: the exception menus -> core is allowed by its row already"}));
}

// Each bad line must give exactly one error, even where more could be said: "except core ->
// engine/core" lacks its reason and also names core, which has no row in this map.
TEST(FolderMap, LinesThatSayNothingSensibleAreErrorsNamingTheLine) {
    // The line to parse, and a part of the message it must give.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"core engine/core", "not a row, a name"},
        {"except core -> engine/core", "needs its reason"},
        {"unchecked tests", "needs its reason"},
        {"except core engine/core: why", "write \"except FROM -> TO: why\""},
        {"core: widgets", "widgets is neither a folder with a row nor a name"},
        {"engine/core: ", "engine/core has a row already"},
        {"two words = engine/core", "a name is one word"},
        {"group = nowhere", "the name group lists nowhere, which has no row"},
        {"except engine/core -> nowhere: why", "nowhere has no row"},
        {"library SDL", "write \"library NAME: FOLDERS\""},
        {"library SDL: nowhere", "nowhere has no row"},
    };
    for (const auto& [line, why] : cases) {
        // The row before the tested line makes that line number 2 and gives the map one known
        // folder. The cases of a second row for engine/core and of the group, exception and
        // library that name nowhere build on it.
        const auto map = folder_map::Parse("engine/core:\n" + line + "\n", "edges.txt");
        // An assertion, since errors[0] below needs an element.
        ASSERT_EQ(map.errors.size(), 1u) << line;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the place.
        EXPECT_EQ(map.errors[0].rfind("edges.txt:2: ", 0), 0u) << map.errors[0];
        EXPECT_NE(map.errors[0].find(why), std::string::npos) << map.errors[0];
    }
}

// Writes a small tree to disk and checks which files come back, with their text unchanged.
TEST(FolderMap, TheTreeIsReadWithoutHiddenAndUncheckedTopFoldersOrOtherFiles) {
    support::TempDir dir("folder_map_");
    // Two of the six are to be read. The others fall away for one reason each: notes.txt by its
    // type, tests as an unchecked top folder, .git as a hidden top folder and .cache as a hidden
    // folder further down. The folder core/inner/tests stays, since "unchecked tests" means the
    // top folder only; that it has no row does not keep it from being read.
    const std::vector<std::string> paths = {"core/a.cpp", "core/notes.txt", "core/inner/tests/b.h",
                                            "tests/t_test.cpp", ".git/c.h", "menus/.cache/d.h"};
    for (const auto& path : paths) {
        // An output stream does not create missing folders, so they have to be there first.
        std::filesystem::create_directories((dir.path / path).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before ReadTree runs.
        std::ofstream(dir.path / path) << "#include \"x/y.h\"\n";
    }
    const auto map = folder_map::Parse(kSmallMap, "edges.txt");
    std::vector<std::string> read;
    for (const auto& file : folder_map::ReadTree(dir.path, map)) {
        read.push_back(file.path);
        EXPECT_EQ(file.text, "#include \"x/y.h\"\n");
    }
    // The order is compared as well, so ReadTree must not pass on the order of the directory
    // listing, which the standard leaves open.
    EXPECT_EQ(read, (std::vector<std::string>{"core/a.cpp", "core/inner/tests/b.h"}));
}

// The real tree: the source folder comes from the build.
struct Shipped : testing::Test {
    std::filesystem::path root = ABJAD_SOURCE_DIR;
    // Initialised from root, so root must stay declared above it: members are set up in the order
    // of their declaration.
    folder_map::Map map = [this] {
        std::ifstream in(root / "tests/map/edges.txt");
        std::ostringstream text;
        text << in.rdbuf();
        return folder_map::Parse(text.str(), "tests/map/edges.txt");
    }();
};

TEST_F(Shipped, MapParsesAndEveryFolderOnItExists) {
    EXPECT_EQ(map.errors, std::vector<std::string>{});
    // Guards against rows left behind when a folder is renamed or removed. Each folder is taken
    // relative to the root.
    for (const auto& [folder, uses] : map.uses) EXPECT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
}

TEST_F(Shipped, EveryIncludeOfTheAppAndTheEngineFollowsTheMap) {
    const auto files = folder_map::ReadTree(root, map);
    // Whether the tree holds a file with exactly this path, relative to the root and with forward
    // slashes.
    auto read = [&files](const std::string& path) {
        return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.path == path; });
    };
    // With a wrong root there could be no files and so no problems, and the test would pass
    // without having checked anything. Three known files, from the app, the engine and its web
    // platform, rule that out.
    ASSERT_TRUE(read("core/root.h") && read("engine/core/engine.h") && read("engine/platform/web/browser_app.cpp"))
        << "the tree at " << root << " is not the source tree";
    // One failure a problem; the cure is the include, or the map with a reason.
    for (const auto& problem : folder_map::Check(map, files)) ADD_FAILURE() << problem;
}

}  // namespace
