// The privacy policy's words: what this build does with data, kept short enough for one page.
#include "menus/privacy_policy.h"

#include <optional>

#include "core/root.h"
#include "engine/core/application.h"

namespace menus {

namespace {
// Supplies the privacy page's words in the voice language, with English for Root::kEnglish and
// Indonesian for any other value. The body joins a fixed statement, the deletion advice for the
// place the app runs in and, where the engine reports on it, a line about the browser's storage.
// Nothing is cached, so each call reflects the language and the storage answer of that moment.
bool English(int noBahasa) { return noBahasa == Root::kEnglish; }

// In a browser: whether it promised to keep the progress when its storage runs short.
std::string StorageLine(int noBahasa) {
    const std::optional<bool> kept = engine::Application::storageKept();
    // Three cases: no answer adds no line, true reports a promise, false warns of loss. The added
    // lines start with a line break because the deletion advice before them ends without one.
    if (!kept) return "";
    if (English(noBahasa))
        return *kept ? "\nThis browser has promised to keep the progress." : "\nThis browser may clear the progress when space runs short.";
    return *kept ? "\nBrowser ini berjanji menyimpan kemajuan belajar."
                 : "\nBrowser ini dapat menghapus kemajuan belajar bila ruang penyimpanan penuh.";
}
}  // namespace

std::string PrivacyTitle(int noBahasa) { return English(noBahasa) ? "Privacy Policy" : "Kebijakan Privasi"; }

// The line breaks are set by hand to fit the page. Both languages make the same statements, so a
// change to what the app stores, sends or shows has to be made in each.
std::string PrivacyBody(int noBahasa) {
    if (English(noBahasa))
        return "This app sends no data away from this device.\n"
               "No photos, places or accounts; a child's first name is optional.\n"
               "Progress (stars, scores, play time, a backup a parent makes) is\n"
               "kept only on this device.\n"
               "This version shows no ads and carries no trackers.\n" +
               DeletionAdvice(noBahasa, WhereItRuns()) + StorageLine(noBahasa);
    return "Aplikasi ini tidak mengirim data apa pun keluar dari perangkat ini.\n"
           "Tanpa foto, lokasi, atau akun; nama depan anak boleh diisi.\n"
           "Kemajuan belajar (bintang, skor, waktu bermain, cadangan dari\n"
           "orang tua) hanya disimpan di perangkat ini.\n"
           "Versi ini tidak menampilkan iklan dan tidak memuat pelacak.\n" +
           DeletionAdvice(noBahasa, WhereItRuns()) + StorageLine(noBahasa);
}

// The browser is settled when the app is built; phone or desktop is asked of the engine at run
// time.
Host WhereItRuns() {
#ifdef __EMSCRIPTEN__
    return Host::Browser;
#else
    return engine::Application::isMobilePlatform() ? Host::Phone : Host::Desktop;
#endif
}

// Each way of running keeps the data somewhere else, so each gets its own way to delete it.
std::string DeletionAdvice(int noBahasa, Host host) {
    const bool english = English(noBahasa);
    switch (host) {
    case Host::Browser:
        return english ? "To delete the data: clear this site's data (cookies and site\n"
                         "data) in the browser's settings."
                       : "Untuk menghapus data: hapus data situs ini (cookie dan data\n"
                         "situs) di pengaturan peramban.";
    case Host::Phone:
        return english ? "To delete the data: open the phone's settings, Apps, this app,\n"
                         "Storage, and clear its data; or remove the app."
                       : "Untuk menghapus data: buka pengaturan ponsel, Aplikasi, aplikasi\n"
                         "ini, Penyimpanan, lalu hapus datanya; atau hapus aplikasinya.";
    // Leaves the switch for the folder text below, the only advice that needs a path looked up.
    case Host::Desktop: break;
    }
    const std::string& folder = engine::Application::persistentDataPath();
    return (english ? "To delete the data, delete the folder\n" : "Untuk menghapus data, hapus folder\n") +
           (folder.empty() ? std::string("~/.local/share/abjad") : folder);
}

std::string PrivacyButtonCaption(int noBahasa) { return English(noBahasa) ? "Privacy" : "Privasi"; }

std::string PrivacyWebCaption(int noBahasa) { return English(noBahasa) ? "Web page" : "Halaman web"; }

}  // namespace menus
