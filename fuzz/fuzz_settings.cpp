// Fuzzes the settings reader and every lookup of what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/debug.h"
#include "engine/platform/settings.h"

// Loads arbitrary text as settings and queries it through the typed getters, first with fixed keys
// and then with keys taken from the input itself. Nothing is compared; the aim is to reach the
// lookups and number conversions with odd values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Settings settings;
    settings.LoadText(text, "fuzz");
    for (const char* key : {"ads.mode", "admob.id", "privacy.url", "a", ""}) {
        settings.Get(key);
        settings.GetFloat(key, 1.0f);
        settings.GetBool(key, true);
    }
    // Every key it did read, looked up each way.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Splits at the first equals sign, so "a=b=c" yields the key "a". Lines without one are
        // skipped.
        if (auto eq = line.find('='); eq != std::string::npos) {
            std::string key = engine::TrimText(line.substr(0, eq));
            settings.GetFloat(key, 0.0f);
            settings.GetBool(key, false);
        }
        // Steps over the newline. On the last line end is text.size(), so start passes the size
        // and the loop ends.
        start = end + 1;
    }
    return 0;
}
