// The log's sink that writes to the browser's console.
#include "engine/platform/web/console_log.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "engine/core/debug.h"

namespace engine::web {

namespace {

EM_JS(void, ToConsole, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level === 2) console.error("error: " + line);
    else if (level === 1) console.warn("warning: " + line);
    else if (globalThis.abjadPage && abjadPage.log) console.log(line);
});

// What the ads components say about their missing identifiers: true of every build without ads.
constexpr std::array<const char*, 2> kAdSetupNotes = {"App ID is undefined",
                                                      "Banner AdUnit is not defined in AdMob component"};

bool AdSetupNote(const std::string& text) {
    for (const char* note : kAdSetupNotes)
        if (text == note) return true;
    return false;
}

}  // namespace

void LogToConsole() {
    Debug::SetEcho(false);
    Debug::AddSink([](const LogLine& line) {
        int level = line.level == LogLevel::Error ? 2 : line.level == LogLevel::Warning ? 1 : 0;
        if (level == 1 && AdSetupNote(line.text)) level = 0;
        ToConsole(level, line.text.c_str());
    });
}

}  // namespace engine::web
