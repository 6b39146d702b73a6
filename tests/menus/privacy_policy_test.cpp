// The privacy page's advice on deleting the data fits where the app runs, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "core/root.h"
#include "menus/privacy_policy.h"
#include "support/engine_fixture.h"

namespace {

using menus::Host;

struct PrivacyPolicy : support::EngineFixture, ::testing::Test {};

TEST_F(PrivacyPolicy, TheDeletionAdviceFitsWhereTheAppRuns) {
    struct Case {
        Host host;
        int language;
        const char* says;
    };
    const Case cases[] = {
        {Host::Desktop, Root::kIndonesian, "hapus folder"},
        {Host::Desktop, Root::kEnglish, "delete the folder"},
        {Host::Browser, Root::kIndonesian, "di pengaturan peramban"},
        {Host::Browser, Root::kEnglish, "in the browser's settings"},
        {Host::Phone, Root::kIndonesian, "buka pengaturan ponsel"},
        {Host::Phone, Root::kEnglish, "open the phone's settings"},
    };
    for (const Case& c : cases) {
        const std::string advice = menus::DeletionAdvice(c.language, c.host);
        SCOPED_TRACE(advice);
        EXPECT_NE(advice.find(c.says), std::string::npos);
        // A folder is only a computer's way; a phone or a browser has none to offer.
        EXPECT_EQ(advice.find("folder") != std::string::npos, c.host == Host::Desktop);
        EXPECT_EQ(advice.find('/') != std::string::npos, c.host == Host::Desktop);
    }
    // The page ends with the advice for where this build runs.
    const std::string body = menus::PrivacyBody(Root::kEnglish);
    const std::string here = menus::DeletionAdvice(Root::kEnglish, menus::WhereItRuns());
    EXPECT_EQ(body.substr(body.size() - here.size()), here);
}

}  // namespace
