// Tests of the command line: options, values and bad arguments.
#include <gtest/gtest.h>

#include "engine/platform/sdl/launch_options.h"

namespace engine {
namespace {

// One call mixes the two spellings: "--window 2340x1080" spends two arguments, "--scene=Gallery"
// one. A parser that took one argument too many or too few would misread the options after it, so
// the checks below also cover that bookkeeping. The lone "-" must count as the value of --script,
// although it starts with a dash.
TEST(LaunchOptions, ReadsEveryOptionInBothSpellings) {
    LaunchParse p = ParseLaunchOptions({"--headless", "--window", "2340x1080", "--scene=Gallery", "--seconds", "2.5",
                                        "--screenshot", "out.png", "--data-dir", "/tmp/d", "--seed=42", "--settings",
                                        "s.txt", "--script", "-", "--log", "run.log", "--renderer=software", "--verbose"});
    ASSERT_EQ(p.error, "");
    const LaunchOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 2340);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.scene, "Gallery");
    // The fallback of -1 differs from the expected 2.5, so a missing value fails the check instead
    // of reading an empty optional. The seed's fallback of 0 works the same way.
    EXPECT_DOUBLE_EQ(o.seconds.value_or(-1), 2.5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed.value_or(0), 42u);
    EXPECT_EQ(o.settings, "s.txt");
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.log, "run.log");
    EXPECT_EQ(o.renderer, "software");
    EXPECT_TRUE(o.verbose);
}

TEST(LaunchOptions, DefaultsAndTheTourBeingHeadless) {
    // An empty argument list is valid and leaves seconds and seed without a value, which is
    // distinct from their being zero.
    LaunchParse none = ParseLaunchOptions({});
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.options.headless);
    EXPECT_EQ(none.options.width, 1280);
    EXPECT_EQ(none.options.height, 720);
    EXPECT_FALSE(none.options.seconds.has_value());
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_EQ(none.options.renderer, "auto");
    EXPECT_FALSE(none.options.verbose);

    // Only --tour and its folder are given, so headless must be switched on by the tour itself.
    LaunchParse tour = ParseLaunchOptions({"--tour", "out/tour"});
    EXPECT_EQ(tour.error, "");
    EXPECT_TRUE(tour.options.headless);
    EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseLaunchOptions({"--version"}).options.version);
    EXPECT_FALSE(none.options.version);
}

TEST(LaunchOptions, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--window"}, "--window"},
        {{"--window", "big"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--window", "1280x720x3"}, "--window"},
        {{"--window", "99999x720"}, "--window"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "4e7"}, "--seconds"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--renderer", "gpu"}, "--renderer"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "12ab"}, "--seed"},
        {{"--scene"}, "--scene"},
        {{"--scene="}, "--scene"},
        {{"--headless=yes"}, "--headless"},
        {{"--verbose=1"}, "--verbose"},
        {{"--version=1"}, "--version"},
        {{"--tour", "d", "--script", "-"}, "--tour"},
        {{"headless"}, "headless"},
    };
    for (const Case& c : cases) {
        LaunchParse p = ParseLaunchOptions(c.args);
        // An accepted argument leaves the error empty, where find returns npos, so wrongly
        // accepting a case fails here just as a reason that does not name the culprit does. For
        // "--seed 4294967296", one past the largest 32-bit unsigned value, the error must contain
        // "--seed".
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << "args " << c.args[0] << ": \"" << p.error << "\"";
    }
}

TEST(LaunchOptions, UsageNamesEveryOption) {
    std::string usage = LaunchUsage("abjad");
    // Only the bare option text is searched for, so the wording and order of the help can change
    // freely.
    for (const char* option : {"--headless", "--window", "--scene", "--seconds", "--screenshot", "--data-dir", "--seed",
                               "--settings", "--script", "--tour", "--log", "--verbose", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace engine
