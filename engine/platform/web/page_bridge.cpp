// Calls from the app into its page's script, written as small JavaScript functions.
#include "engine/platform/web/page_bridge.h"

#include <emscripten.h>

namespace engine::web {

namespace {

// Each page function may be missing (a page of someone else's); then the call does nothing.
EM_JS(void, PageSignal, (const char* what, const char* detail), {
    if (globalThis.abjadPage) abjadPage.signal(UTF8ToString(what), UTF8ToString(detail));
});
EM_JS(void, PageSync, (), {
    if (Module.abjadSyncData) Module.abjadSyncData();
});
EM_JS(int, PageStorageKept, (), {
    return Module.abjadStorageKept === true ? 1 : Module.abjadStorageKept === false ? 0 : -1;
});
EM_JS(void, PageOpen, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

}  // namespace

void SignalPage(const std::string& what, const std::string& detail) { PageSignal(what.c_str(), detail.c_str()); }
void SyncDataFolder() { PageSync(); }
void OpenInNewTab(const std::string& url) { PageOpen(url.c_str()); }
std::optional<bool> StorageKept() {
    const int kept = PageStorageKept();
    return kept < 0 ? std::nullopt : std::optional<bool>(kept == 1);
}

}  // namespace engine::web
