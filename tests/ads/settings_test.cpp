// Tests of the settings files: trimmed lines, the user file over the shipped one, bad text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/all.h"
#include "engine/platform/settings.h"

using namespace engine;

TEST(Settings, ReadsTrimmedKeyValueLinesSkipsCommentsAndWarnsAboutJunk) {
    Engine engine;
    LogRecorder log;
    Settings s;
    // Two lines are junk: one has no equals sign, the other has no key before it. The blank line
    // and the comment pass without a warning.
    s.LoadText("# comment\n\n  ads.mode =  demo  \r\nadmob.id=\nnot a setting\n = value\nurl = https://a/b?c=d\n", "text");
    EXPECT_EQ(s.Get("ads.mode"), "demo");
    EXPECT_TRUE(s.Has("admob.id"));
    EXPECT_EQ(s.Get("admob.id", "fallback"), "");
    // Only the first equals sign splits a line; the one in c=d stays in the value.
    EXPECT_EQ(s.Get("url"), "https://a/b?c=d");
    EXPECT_EQ(s.Get("missing", "fallback"), "fallback");
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

TEST(Settings, AUserFileOverridesTheShippedOneAndAMissingFileKeepsWhatWasLoaded) {
    Engine engine;
    LogRecorder log;
    // The process id in the name keeps simultaneous test runs out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "shipped.txt") << "ads.mode = off\nprivacy.url = https://shipped\n";
    std::ofstream(dir / "user.txt") << "ads.mode = demo\n";
    Settings s;
    EXPECT_TRUE(s.LoadFile((dir / "shipped.txt").string()));
    EXPECT_TRUE(s.LoadFile((dir / "user.txt").string()));
    EXPECT_FALSE(s.LoadFile((dir / "absent.txt").string()));
    // Files merge key by key: the later ads.mode replaces off, while privacy.url, absent from the
    // user file, survives.
    EXPECT_EQ(s.Get("ads.mode"), "demo");
    EXPECT_EQ(s.Get("privacy.url"), "https://shipped");
    // The absent file is not listed as loaded and accounts for the one warning.
    EXPECT_EQ(s.loadedFiles().size(), 2u);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    std::filesystem::remove_all(dir);
}

TEST(Settings, NumbersAndFlagsFallBackWhenUnreadable) {
    Engine engine;
    LogRecorder log;
    Settings s;
    s.LoadText("a = 0.25\nb = 1.5x\nc = yes\nd = maybe\ne =\n", "text");
    EXPECT_FLOAT_EQ(s.GetFloat("a", 9), 0.25f);
    EXPECT_FLOAT_EQ(s.GetFloat("b", 9), 9);
    EXPECT_FLOAT_EQ(s.GetFloat("e", 9), 9);
    EXPECT_TRUE(s.GetBool("c", false));
    EXPECT_FALSE(s.GetBool("d", false));
    // Only b and d warn. 1.5x is rejected whole, not read as 1.5, and e, which has no value, falls
    // back silently.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

TEST(Settings, HostileTextKeepsEveryGoodLineAndWarnsBriefly) {
    Engine engine;
    const std::string longLine(1 << 20, 'x');
    std::string nuls = "ads.mode = demo\n";
    // The length is given because construction from a plain C string would stop at the first NUL;
    // the ten characters put one NUL in the key and one in the value.
    nuls += std::string("a\0b = c\0d\n", 10);
    std::string junk;
    for (int i = 0; i < 100000; ++i) junk += "junk\n";
    struct Case {
        const char* name;
        std::string text;
        int warnings;
    };
    const Case cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" "ads.mode = demo\nurl = u\n", 0},
        {"line ends of another system", "ads.mode = demo\r\nurl = u\r\n", 0},
        {"NUL bytes", nuls + "url = u\n", 0},
        {"a 1 MB line", "ads.mode = demo\n" + longLine + "\nurl = u\n", 1},
        {"a 1 MB value", "ads.mode = demo\nurl = u\nlong = " + longLine + "\n", 0},
        {"a hundred thousand bad lines", "ads.mode = demo\n" + junk + "url = u\n", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        Settings s;
        s.LoadText(c.text, "hostile");
        EXPECT_EQ(s.Get("ads.mode"), "demo");
        EXPECT_EQ(s.Get("url"), "u");
        // Warnings about repeated bad lines are capped: 100000 of them yield 11.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warnings);
    }
}
