// Tests of the app's settings: the privacy address is taken only when the browser may safely open it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/app_settings.h"
#include "engine/core/all.h"
#include "support/temp_dir.h"

using namespace engine;

// Writes each address into a settings file, loads it with LoadAppSettings, and checks whether
// Setting gives it back or comes back empty. Each case starts with its own engine, log recorder
// and rewritten file, so neither a value nor a warning can carry over from the case before.
TEST(PrivacyAddress, OnlyAPlainHttpsAddressIsKept) {
    struct Case {
        const char* what;
        // A std::string, so that an address can contain a NUL: the 22 given in that case counts
        // the 20 characters of the plain address, the NUL and the x.
        std::string address;
        bool kept;
    } cases[] = {
        {"https", "https://example.org/privacy", true},
        {"https in capitals", "HTTPS://Example.org/p?x=1#y", true},
        {"http to this machine", "http://127.0.0.1:8080/privacy", true},
        {"http to localhost", "http://localhost/p", true},
        {"a script", "javascript:alert(1)", false},
        {"a file", "file:///etc/passwd", false},
        {"plain http elsewhere", "http://example.org/privacy", false},
        {"http with a loopback user part", "http://127.0.0.1@example.org/", false},
        {"no host", "https:///path", false},
        {"a NUL byte", std::string("https://example.org/\0x", 22), false},
        {"a control character", "https://example.org/\x1b[2J", false},
        {"a C1 control character", "https://example.org/\xc2\x85", false},
        {"broken UTF-8", "https://example.org/\xe2\x82", false},
        {"an overlong form", "https://example.org/\xc0\xaf", false},
        {"valid UTF-8", "https://example.org/kebijakan-priv\xc3\xa1si", true},
        {"2,000 characters", "https://example.org/" + std::string(2000 - 20, 'a'), true},
        {"5,000 characters", "https://example.org/" + std::string(5000, 'a'), false},
    };
    support::TempDir dir("abjad-app-settings-");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Debug::SetEcho(false);
        LogRecorder log;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(dir.file("user.txt"), std::ios::binary | std::ios::trunc) << "privacy.url = " << c.address << "\n";
        app::LoadAppSettings(dir.file("user.txt"));
        EXPECT_EQ(app::Setting("privacy.url").empty(), !c.kept) << app::Setting("privacy.url");
        // A refused address must leave exactly one warning, and a kept one none.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.kept ? 0 : 1);
    }
}
