// The privacy policy's words: what this build does with data, kept short enough for one page.
#include "menus/privacy_policy.h"

#include <optional>

#include "core/root.h"
#include "engine/core/application.h"

namespace menus {

namespace {
bool English(int noBahasa) { return noBahasa == Root::kEnglish; }

// In a browser: whether it promised to keep the progress when its storage runs short.
std::string StorageLine(int noBahasa) {
    const std::optional<bool> kept = engine::Application::storageKept();
    if (!kept) return "";
    if (English(noBahasa))
        return *kept ? "\nThis browser has promised to keep the progress." : "\nThis browser may clear the progress when space runs short.";
    return *kept ? "\nBrowser ini berjanji menyimpan kemajuan belajar."
                 : "\nBrowser ini dapat menghapus kemajuan belajar bila ruang penyimpanan penuh.";
}
}  // namespace

std::string PrivacyTitle(int noBahasa) { return English(noBahasa) ? "Privacy Policy" : "Kebijakan Privasi"; }

std::string PrivacyBody(int noBahasa) {
    if (English(noBahasa))
        return "This app sends no data away from this device.\n"
               "It asks for no names, photos or places, and has no accounts.\n"
               "Progress (stars, best scores, stroke colours) is kept only on\n"
               "this device.\n"
               "This version shows no ads and carries no trackers.\n"
               "To delete the data: clear this app's data in the device settings,\n"
               "or remove the app. On a computer, delete the folder\n"
               "~/.local/share/abjad." +
               StorageLine(noBahasa);
    return "Aplikasi ini tidak mengirim data apa pun keluar dari perangkat ini.\n"
           "Tidak ada nama, foto, lokasi, atau akun yang diminta.\n"
           "Kemajuan belajar (bintang, skor terbaik, warna tulisan) hanya\n"
           "disimpan di perangkat ini.\n"
           "Versi ini tidak menampilkan iklan dan tidak memuat pelacak.\n"
           "Untuk menghapus data: hapus data aplikasi ini di pengaturan\n"
           "perangkat, atau hapus aplikasinya. Di komputer, hapus folder\n"
           "~/.local/share/abjad." +
           StorageLine(noBahasa);
}

std::string PrivacyButtonCaption(int noBahasa) { return English(noBahasa) ? "Privacy" : "Privasi"; }

std::string PrivacyWebCaption(int noBahasa) { return English(noBahasa) ? "Web page" : "Halaman web"; }

}  // namespace menus
