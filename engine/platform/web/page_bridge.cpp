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
// A plain-text blob behind a link with the download attribute, clicked once.
EM_JS(void, PageDownload, (const char* name, const char* bytes, int size), {
    const data = HEAPU8.slice(bytes, bytes + size);
    const url = URL.createObjectURL(new Blob([data], {type: "text/plain"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
});
// A file input; the chosen file's bytes go into the room abjad_web_upload_room makes (at most 2 MB are read: the app
// refuses anything over its limit anyway).
EM_JS(void, PageUpload, (), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".txt,text/plain";
    input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) return;
        const data = new Uint8Array(await file.slice(0, 2 * 1024 * 1024 + 1).arrayBuffer());
        const at = _abjad_web_upload_room(data.length);
        HEAPU8.set(data, at);
        _abjad_web_upload_done();
    });
    input.click();
});

// The one upload a page waits for at a time, and the bytes of the file as they arrive.
struct Upload {
    std::function<void(const std::string&)> done;
    std::string bytes;
};
Upload& PendingUpload() {
    static Upload upload;
    return upload;
}

}  // namespace

void SignalPage(const std::string& what, const std::string& detail) { PageSignal(what.c_str(), detail.c_str()); }
void SyncDataFolder() { PageSync(); }
void OpenInNewTab(const std::string& url) { PageOpen(url.c_str()); }
void OfferDownload(const std::string& name, const std::string& bytes) {
    PageDownload(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}
void PickUpload(std::function<void(const std::string& bytes)> done) {
    PendingUpload().done = std::move(done);
    PageUpload();
}
std::optional<bool> StorageKept() {
    const int kept = PageStorageKept();
    return kept < 0 ? std::nullopt : std::optional<bool>(kept == 1);
}

}  // namespace engine::web

extern "C" {

// Room for an uploaded file of `size` bytes, for the page to copy it into.
EMSCRIPTEN_KEEPALIVE char* abjad_web_upload_room(int size) {
    auto& bytes = engine::web::PendingUpload().bytes;
    bytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    return bytes.data();
}

// The uploaded file is in its room: hand it to the one who asked.
EMSCRIPTEN_KEEPALIVE void abjad_web_upload_done() {
    auto& upload = engine::web::PendingUpload();
    auto done = std::move(upload.done);
    upload.done = nullptr;
    const std::string bytes = std::move(upload.bytes);
    upload.bytes.clear();
    if (done) done(bytes);
}

}  // extern "C"
