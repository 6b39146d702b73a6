// SaveNotice: the words for each reason progress is not saved, and keeping the line up to date.
#include "menus/save_notice.h"

#include "core/root.h"

using Problem = engine::Preferences::Problem;

// Keeps a line on the menu in step with the preference store: Show asks for the current problem
// and language on Start and every Update, and Words turns the pair into text. A missing lock and a
// failed write share one message. Show remembers the last pair, so the label and box are touched
// only on a change. Any language but English gives Indonesian.
std::string SaveNotice::Words(Problem problem, int language) {
    const bool english = language == Root::kEnglish;
    switch (problem) {
    case Problem::None: return "";
    case Problem::AnotherCopy:
        return english ? "Progress is not saved: the app is already open in another window."
                       : "Kemajuan tidak disimpan: aplikasi ini sudah terbuka di jendela lain.";
    case Problem::FolderGone:
        return english ? "Progress is no longer saved: its folder was removed. Restart the app."
                       : "Kemajuan tidak disimpan lagi: foldernya telah dihapus. Mulai ulang aplikasi.";
    case Problem::ReadFailed:
        return english ? "Saved progress cannot be read right now: it is kept, and read again at the next save."
                       : "Kemajuan tersimpan tidak dapat dibaca saat ini: tetap disimpan, dan dibaca lagi nanti.";
    case Problem::NoLock:
    case Problem::WriteFailed:
        return english ? "Progress cannot be saved: the storage is full or cannot be written."
                       : "Kemajuan tidak dapat disimpan: penyimpanan penuh atau tidak dapat ditulis.";
    }
    return "";
}

// Cheap when nothing changed: the words are set only when the problem or the language changes.
void SaveNotice::Show() {
    const Problem problem = engine::PlayerPrefs::SaveProblem();
    const Root* root = Root::instance();
    const int language = root ? root->noBahasa : Root::kIndonesian;
    // shown_ lets the first call through even if nothing is wrong, so the notice is hidden at the
    // start however the scene left it.
    if (shown_ && problem == problem_ && language == language_) return;
    shown_ = true;
    problem_ = problem;
    language_ = language;
    if (words) words->text = Words(problem, language);
    // Follows the words, so the box appears with its new text already set; once saving works again
    // it is hidden.
    if (notice) notice->SetActive(problem != Problem::None);
}
