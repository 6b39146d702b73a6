// The app's settings: the shipped file with the user's file over it.
#include "core/app_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/debug.h"
#include "engine/core/service.h"
#include "engine/platform/settings.h"

namespace app {

namespace {

// Loads the settings in two layers and checks the address meant for the browser. LoadAppSettings
// fills the shared Settings service, then passes a non-blank privacy.url through WhyNotOpenable,
// which tests length, text, scheme and host in that order and returns a reason or an empty string.
// Setting reads the same service, so a refused address reads as blank there.
constexpr std::size_t kLongestAddress = 2000;

// Valid UTF-8 (no overlong forms, no surrogates) holding no C0 or C1 control character and no DEL.
bool PlainUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte tells how many bytes follow; -1 covers stray continuation bytes, 0xc0,
        // 0xc1 and anything above 0xf4.
        const int more = c >= 0xf0 && c <= 0xf4 ? 3 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xc2 && c <= 0xdf ? 1 : -1;
        if (more < 0 || i + static_cast<std::size_t>(more) >= s.size()) return false;
        // Keeps the lead byte's payload: five bits when one byte follows, four for two, three for
        // three. For 0xc3 0xa9 this gives 3, and the loop makes (3 << 6) | 0x29 = 0xe9.
        std::uint32_t code = c & (0x3fu >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3fu);
        }
        // Catches a form longer than needed: 0xe0 0x80 0x80 decodes to 0, below the 0x800 that a
        // three-byte sequence must reach.
        const std::uint32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        if (code >= 0x80 && code <= 0x9f) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The host of "scheme://host..." with any user part and port dropped.
std::string HostOf(const std::string& afterScheme) {
    std::string authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // The brackets stay, since Loopback compares with "[::1]". Without a closing bracket, find
    // gives npos, npos + 1 wraps to 0 and the host comes out empty.
    if (!authority.empty() && authority[0] == '[') return Lower(authority.substr(0, authority.find(']') + 1));
    return Lower(authority.substr(0, authority.find(':')));
}

bool Loopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace

std::string WhyNotOpenable(const std::string& address) {
    if (address.size() > kLongestAddress)
        return "it is " + std::to_string(address.size()) + " bytes long, more than " + std::to_string(kLongestAddress);
    if (!PlainUtf8(address)) return "it is not plain UTF-8 text (a control character or a broken sequence)";
    const std::string lower = Lower(address);
    // Lower keeps the length, so the 8 characters matched here are the ones cut from `address`.
    if (lower.rfind("https://", 0) == 0) {
        if (HostOf(address.substr(8)).empty()) return "it names no host";
        return "";
    }
    if (lower.rfind("http://", 0) == 0) {
        if (Loopback(HostOf(address.substr(7)))) return "";
        return "plain http: is taken only for this machine (tests); the page needs https:";
    }
    return "only https: addresses are opened";
}

void LoadAppSettings(const std::string& userFile, const std::string& assetDir) {
    auto& settings = engine::service<engine::Settings>();
    std::string dir = assetDir.empty() ? std::string(ABJAD_ASSET_DIR) : assetDir;
    settings.LoadFile(dir + "/settings/settings.txt");
    // Must come second: the user's keys are judged against those the shipped file has already
    // loaded.
    if (!userFile.empty()) settings.LoadFile(userFile, engine::Settings::Keys::OnlyKnown);
    // The one address the app hands to the browser: refused here, so that nothing later opens it.
    const std::string privacy = settings.Get("privacy.url");
    // A blank address counts as unset and draws no warning.
    if (const std::string why = privacy.empty() ? "" : WhyNotOpenable(privacy); !why.empty()) {
        engine::Debug::LogWarning("Setting 'privacy.url' is refused (" + why + "); the privacy page will not be opened");
        settings.Set("privacy.url", "");
    }
}

std::string Setting(const std::string& key) { return engine::service<engine::Settings>().Get(key); }

}  // namespace app
