// Tests of the privacy page's line on whether the browser keeps the progress.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/privacy_policy.h"
#include "menus_fixture.h"

namespace {

// Compares the end of the text from menus::PrivacyBody with what the engine's storageKept hook
// answers. The rows cover no hook, a hook without an answer, and a yes or no in both languages.
struct PrivacyStorage : MenusFixture, ::testing::Test {};

TEST_F(PrivacyStorage, ThePageSaysWhatTheBrowserAnsweredAndNothingWhereNoOneWasAsked) {
    struct Case {
        bool hooked;
        std::optional<bool> kept;
        int language;
        std::string expected;  // empty: no line about the browser at all
    };
    const Case cases[] = {
        {false, std::nullopt, Root::kEnglish, ""},
        {true, std::nullopt, Root::kIndonesian, ""},
        {true, true, Root::kEnglish, "\nThis browser has promised to keep the progress."},
        {true, false, Root::kEnglish, "\nThis browser may clear the progress when space runs short."},
        {true, true, Root::kIndonesian, "\nBrowser ini berjanji menyimpan kemajuan belajar."},
        {true, false, Root::kIndonesian, "\nBrowser ini dapat menghapus kemajuan belajar bila ruang penyimpanan penuh."},
    };
    for (const Case& c : cases) {
        // Drops the hook of the previous row, so a row with hooked false really runs without one.
        engine.appHooks().storageKept = nullptr;
        if (c.hooked) engine.appHooks().storageKept = [kept = c.kept] { return kept; };
        const std::string body = menus::PrivacyBody(c.language);
        // The size check comes first because the subtraction would wrap on a shorter body. An
        // empty ending matches any body, hence the extra search below.
        const bool endsSo = body.size() >= c.expected.size() && body.compare(body.size() - c.expected.size(), std::string::npos, c.expected) == 0;
        EXPECT_TRUE(endsSo) << body;
        if (c.expected.empty()) {
            // Without its first letter the word matches "Browser" and "browser" alike.
            EXPECT_EQ(body.find("rowser"), std::string::npos) << body;
        }
    }
}

}  // namespace
