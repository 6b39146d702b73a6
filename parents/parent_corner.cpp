// ParentCorner: the pages, the switches, the profiles, the backup and the reset.
#include "parents/parent_corner.h"

#include <algorithm>
#include <iterator>

#include "core/child_profiles.h"
#include "core/child_settings.h"
#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/core/profile_keys.h"
#include "engine/core/safe_file.h"
#include "engine/render/asset_provider.h"
#include "parents/backup.h"
#include "parents/progress.h"

namespace {

// Fills the parents' pages and carries out their buttons. A button changes the store, and a
// refresh then reads the figures back into the widgets, so what is shown comes from the store and
// not from copies kept here. Reset and import take two steps: Ask notes the question in pending_,
// and ConfirmYes, ConfirmChild or ConfirmNo ends it. Import bytes come from the platform's picker
// by way of uploaded_ and Update, or straight from backupPath, and both ways meet in CheckImport.
// A name being typed stays in typedName_ until NameDone saves it.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& key) {
    if (image) image->sprite = engine::LoadSprite(key);
}

const char* Switch(bool on) { return on ? "ui/music_on.svg" : "ui/music_off.svg"; }
const char* Star(bool on) { return on ? "ui/star_on.svg" : "ui/star_off.svg"; }

void ClickSound() {
    if (Root* root = Root::instance()) root->playSfx("button");
}

}  // namespace

// The language is Root's, not the saved setting's, so a language change must reach Root before any
// text is written. Without a Root the texts are Indonesian.
bool ParentCorner::English() const {
    return Root::instance() && Root::instance()->noBahasa == Root::kEnglish;
}

void ParentCorner::Open() {
    gameObject().SetActive(true);
    // Close hides the question box but leaves pending_ set, so a question left unanswered is
    // forgotten here.
    pending_ = Pending::None;
    Show(ConfirmBox, false);
    Show(NameBox, false);
    if (message) message->text = "";
    ShowPage(0);
}

void ParentCorner::Close() {
    Show(ConfirmBox, false);
    gameObject().SetActive(false);
    // The callback comes last and no member is touched after it, since it may reload the scene
    // this object lives in.
    if (onClosed) onClosed();
}

void ParentCorner::ProgressTab() {
    ClickSound();
    ShowPage(0);
}
void ParentCorner::ProfilesTab() {
    ClickSound();
    ShowPage(1);
}
void ParentCorner::SettingsTab() {
    ClickSound();
    ShowPage(2);
}

// Pages are 0 progress, 1 profiles and 2 settings. All three are refilled whichever is shown, so a
// tab never opens on the figures of a child chosen earlier.
void ParentCorner::ShowPage(int page) {
    Show(ProgressPage, page == 0);
    Show(ProfilesPage, page == 1);
    Show(SettingsPage, page == 2);
    Refresh();
}

void ParentCorner::Refresh() {
    const int child = app::ActiveChild();
    SetPicture(childAnimal, app::AnimalPicture(app::ChildAnimal(child)));
    if (childName) childName->text = app::ChildName(child);
    for (auto& w : words)
        if (w.label) w.label->text = English() ? w.english : w.indonesian;
    RefreshProgress();
    RefreshProfiles();
    RefreshSettings();
}

void ParentCorner::RefreshProgress() {
    const parents::Progress p = parents::ReadProgress(parents::LocalDay());
    for (std::size_t i = 0; i < p.letters.size(); ++i) {
        for (int s = 0; s < 3; ++s) {
            // Stars lie three to a letter: B (i = 1) has slots 3, 4 and 5, and with 2 stars the
            // slots 3 and 4 are lit. The bounds check lets a scene have fewer pictures than
            // letters.
            const std::size_t at = i * 3 + s;
            if (at < letterStars.size()) SetPicture(letterStars[at], Star(s < p.letters[i].stars));
        }
        if (i < memoryStars.size() && memoryStars[i]) {
            // Three cases: -1 (never played) hides the star, 0 shows it faint and white, 1 to 3
            // show it violet.
            memoryStars[i]->gameObject().SetActive(p.letters[i].memoryStars >= 0);
            memoryStars[i]->color = p.letters[i].memoryStars > 0 ? engine::Color{0.6f, 0.4f, 1, 1} : engine::Color{1, 1, 1, 0.5f};
        }
    }
    // The games' pictures; a game added later without one shows its name.
    auto pictureOf = [](const std::string& game) -> const char* {
        if (game == "BalonHuruf") return "ui/balloon_red.svg";
        if (game == "BayanganHuruf") return "pictures/Ikan.svg";
        if (game == "Menjodohkan") return "ui/card_frame.svg";
        return nullptr;
    };
    // The loop goes over the slots, not the scores, so that slots past the last score are emptied;
    // otherwise the numbers of the child shown before would stay.
    for (std::size_t i = 0; i < scoreValues.size(); ++i) {
        const bool has = i < p.bestScores.size();
        const char* picture = has ? pictureOf(p.bestScores[i].first) : nullptr;
        if (i < scoreIcons.size() && scoreIcons[i]) {
            scoreIcons[i]->gameObject().SetActive(picture != nullptr);
            if (picture) SetPicture(scoreIcons[i], picture);
            // The shadow game is its picture's shadow.
            const bool shadow = has && p.bestScores[i].first == "BayanganHuruf";
            scoreIcons[i]->color = shadow ? engine::Color{0.15f, 0.12f, 0.25f, 0.85f} : engine::Color{1, 1, 1, 1};
        }
        if (scoreValues[i])
            scoreValues[i]->text = !has ? "" : (picture ? "" : p.bestScores[i].first + " ") + std::to_string(p.bestScores[i].second);
    }
    // With 3 slots and 5 scores, the entries 3 and 4 are listed here; with 3 scores or fewer the
    // loop adds nothing. The syllable step follows only where one has been saved.
    if (scores) {
        std::string text;
        // Games beyond the pictured row are listed by name.
        for (std::size_t i = scoreValues.size(); i < p.bestScores.size(); ++i)
            text += p.bestScores[i].first + "  " + std::to_string(p.bestScores[i].second) + "   ";
        if (p.syllableStep) text += (English() ? "Syllables step " : "Langkah suku kata ") + std::to_string(*p.syllableStep);
        scores->text = text;
    }
    // The fullest day sets the scale, but never below 60 seconds. This avoids a division by zero
    // in an empty week and keeps a few seconds from filling a bar: a best day of 30 gives 0.5,
    // while 150 beside a best day of 600 gives 0.25.
    const int most = std::max(60, *std::max_element(p.lastWeek.begin(), p.lastWeek.end()));
    for (std::size_t d = 0; d < dayBars.size() && d < p.lastWeek.size(); ++d)
        if (dayBars[d]) dayBars[d]->set_fillAmount(static_cast<float>(p.lastWeek[d]) / static_cast<float>(most));
    // Whole minutes, rounded down: 119 seconds show as 1.
    if (today) today->text = std::to_string(p.secondsToday / 60) + (English() ? " min today" : " menit hari ini");
    for (std::size_t i = 0; i < retryLetters.size(); ++i)
        if (retryLetters[i]) retryLetters[i]->text = i < p.mostRetries.size() ? std::string(1, p.mostRetries[i]) : "";
}

// The animal a child not made yet is shown with, and gets when made: one no made child has, and
// none that a slot before it shows.
int ParentCorner::NewAnimal(int child) const {
    // Indexed by animal number, so each ChildAnimal must lie in 0 to kAnimalCount - 1.
    bool shown[app::kAnimalCount] = {};
    for (int other = 0; other < app::kChildCount; ++other)
        if (app::ChildExists(other)) shown[app::ChildAnimal(other)] = true;
    int animal = 0;
    // The slots before this one are worked through as well, so that each unmade slot claims its
    // animal in the same order on every call. If child 0 has animal 0 and slots 1 and 2 both start
    // from animal 1, slot 1 takes 1 and slot 2 moves on to 2. Slots already made are skipped, so
    // the answer is meant for an unmade child.
    for (int slot = 0; slot <= child; ++slot) {
        if (app::ChildExists(slot)) continue;
        animal = app::ChildAnimal(slot);
        // The step count ends the search after one full round, so when every animal is taken it
        // returns to the one it started from instead of looping for ever.
        for (int step = 0; step < app::kAnimalCount && shown[animal]; ++step) animal = (animal + 1) % app::kAnimalCount;
        shown[animal] = true;
    }
    return animal;
}

void ParentCorner::RefreshProfiles() {
    const int active = app::ActiveChild();
    for (int child = 0; child < app::kChildCount; ++child) {
        const bool exists = app::ChildExists(child);
        if (static_cast<std::size_t>(child) < profileAnimals.size() && profileAnimals[child]) {
            // The faint animal of an unmade child comes from the same NewAnimal that ChooseChild
            // and NameDone save, so the child gets the animal the parent saw.
            const int animal = exists ? app::ChildAnimal(child) : NewAnimal(child);
            SetPicture(profileAnimals[child], app::AnimalPicture(animal));
            profileAnimals[child]->color = exists ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.35f};
        }
        if (static_cast<std::size_t>(child) < profileRings.size()) Show(profileRings[child], child == active);
        if (static_cast<std::size_t>(child) < profileNames.size() && profileNames[child])
            profileNames[child]->text = app::ChildName(child);
    }
}

void ParentCorner::RefreshSettings() {
    const app::ChildSettings s = app::LoadChildSettings();
    SetPicture(musicPicture, Switch(s.music));
    SetPicture(effectsPicture, Switch(s.effects));
    SetPicture(voicePicture, Switch(s.voice));
    SetPicture(languagePicture, s.language == Root::kEnglish ? "ui/flag_en.svg" : "ui/flag_id.svg");
    SetPicture(lettersPicture, s.allLetters ? "ui/star_on.svg" : "ui/lock.svg");
    // A limit of 0 is shown as a dash, not as a number.
    if (limitText) limitText->text = s.dailyMinutes == 0 ? "-" : std::to_string(s.dailyMinutes);
}

void ParentCorner::ChooseChild(int child) {
    ClickSound();
    // NewAnimal skips slots that exist, so the animal is worked out before anything else is saved
    // for the new child.
    if (!app::ChildExists(child)) app::SetChildAnimal(child, NewAnimal(child));
    app::SetActiveChild(child);
    app::ApplyKeptSettings();
    // PlayMusic is given soundOn, which the settings just applied may have changed, so it has to
    // come after them.
    if (Root* root = Root::instance()) root->PlayMusic(root->soundOn);
    Refresh();
}

void ParentCorner::NextAnimal(int child) {
    ClickSound();
    // The search starts one past the present animal, so that a press moves on from it.
    app::SetChildAnimal(child, app::FreeAnimal(child, app::ChildAnimal(child) + 1));
    Refresh();
}

namespace {
// Changes one of the active child's settings, saves them all and puts them into effect at once.
template <typename F>
void ChangeSetting(F change) {
    // The settings are loaded afresh for each change, so the save writes back the other settings
    // as they are stored. Without a Root the change is still saved, but nothing is applied.
    app::ChildSettings s = app::LoadChildSettings();
    change(s);
    app::SaveChildSettings(s);
    if (Root* root = Root::instance()) {
        app::ApplyChildSettings(s, *root);
        root->PlayMusic(root->soundOn);
    }
}
}  // namespace

void ParentCorner::SettingMusic() {
    ChangeSetting([](app::ChildSettings& s) { s.music = !s.music; });
    ClickSound();
    RefreshSettings();
}
void ParentCorner::SettingEffects() {
    ChangeSetting([](app::ChildSettings& s) { s.effects = !s.effects; });
    // The click comes after the change, so it is played under the new setting.
    ClickSound();
    RefreshSettings();
}
void ParentCorner::SettingVoice() {
    ClickSound();
    ChangeSetting([](app::ChildSettings& s) { s.voice = !s.voice; });
    RefreshSettings();
}
void ParentCorner::SettingLanguage() {
    ClickSound();
    ChangeSetting([](app::ChildSettings& s) { s.language = s.language == Root::kEnglish ? Root::kIndonesian : Root::kEnglish; });
    // A full refresh, since the labels and the progress texts change language too, not just the
    // flag.
    Refresh();
}
void ParentCorner::SettingAllLetters() {
    ClickSound();
    ChangeSetting([](app::ChildSettings& s) { s.allLetters = !s.allLetters; });
    RefreshSettings();
}
void ParentCorner::SettingLimit() {
    ClickSound();
    ChangeSetting([](app::ChildSettings& s) {
        // Steps to the next limit in the list and from the last back to the first: with four
        // entries, position 3 gives (3 + 1) % 4 = 0. A stored value not in the list counts as
        // position 4 and so leads to entry 1.
        const auto* at = std::find(std::begin(app::kDailyLimits), std::end(app::kDailyLimits), s.dailyMinutes);
        const auto next = (at - std::begin(app::kDailyLimits) + 1) % std::size(app::kDailyLimits);
        s.dailyMinutes = app::kDailyLimits[next];
    });
    RefreshSettings();
}

// The language is chosen when the message is written; Refresh does not rewrite it after a language
// switch.
void ParentCorner::Say(const std::string& indonesian, const std::string& english) {
    if (message) message->text = English() ? english : indonesian;
}

// One question can be open at a time: a new one replaces pending_. The button for a single child
// belongs to imports alone and carries the active child's animal, to show whose progress it would
// replace.
void ParentCorner::Ask(Pending what, const std::string& indonesian, const std::string& english) {
    pending_ = what;
    if (confirmText) confirmText->text = English() ? english : indonesian;
    Show(ConfirmBox, true);
    Show(confirmChildButton, what == Pending::Import);
    if (confirmChildButton)
        if (auto* picture = confirmChildButton->GetComponent<engine::Image>())
            picture->sprite = engine::LoadSprite(app::AnimalPicture(app::ChildAnimal(app::ActiveChild())));
}

void ParentCorner::Update() {
    if (!uploaded_) return;
    // The bytes are taken out and the slot emptied before the check, so one file raises one
    // question.
    const std::string bytes = std::move(*uploaded_);
    uploaded_.reset();
    CheckImport(bytes);
}

// While the saved progress cannot be read, a backup would hold nothing and an import would be
// dropped by the read that comes back: neither is offered.
bool ParentCorner::ProgressUnreadable() {
    // A true result has already told the parent why, so callers just stop. The answers to an
    // import ask again, because the store's state can change while the question is open.
    if (!engine::Engine::current().prefs().readFailed()) return false;
    Say("Kemajuan tersimpan belum dapat dibaca; coba lagi nanti", "The saved progress cannot be read just now; try again later");
    return true;
}

void ParentCorner::ExportBtn() {
    ClickSound();
    if (ProgressUnreadable()) return;
    const auto& hooks = engine::Engine::current().appHooks();
    if (hooks.offerFile) {
        hooks.offerFile("abjad-backup.txt", parents::ExportBackup(engine::Engine::current().prefs()));
        Say("Cadangan diunduh", "Backup downloaded");
        return;
    }
    std::string why;
    // An empty path counts as a failed save, and the test comes first so that no write is tried
    // without a path.
    if (backupPath.empty() ||
        !engine::WriteFileAtomically(backupPath, parents::ExportBackup(engine::Engine::current().prefs()), why)) {
        engine::Debug::LogWarning("ParentCorner: no backup written to " + backupPath + ": " + why);
        Say("Cadangan gagal disimpan", "The backup could not be saved");
        return;
    }
    engine::Debug::Log("ParentCorner: backup written to " + backupPath);
    Say("Cadangan disimpan: " + backupPath, "Backup saved: " + backupPath);
}

void ParentCorner::ImportBtn() {
    ClickSound();
    if (ProgressUnreadable()) return;
    const auto& hooks = engine::Engine::current().appHooks();
    if (hooks.pickFile) {
        // The picker may answer after the corner is gone, so the reference is tested then. The
        // callback only stores the bytes; the check and the question wait for Update.
        const engine::Ref<ParentCorner> self(this);
        hooks.pickFile([self](const std::string& bytes) {
            if (self) self->uploaded_ = bytes;
        });
        return;
    }
    const engine::FileRead read = engine::ReadRegularFile(backupPath, parents::kBackupLimit);
    if (!read.ok()) {
        Say("Tidak ada cadangan di " + backupPath, "No backup found at " + backupPath);
        return;
    }
    CheckImport(read.bytes);
}

void ParentCorner::CheckImport(const std::string& bytes) {
    const parents::BackupCheck check = parents::ReadBackup(bytes);
    if (!check.ok) {
        engine::Debug::LogWarning("ParentCorner: backup refused: " + check.error);
        Say("Cadangan ditolak, tidak ada yang diubah", "Backup refused, nothing changed: " + check.error);
        return;
    }
    // Only bytes that passed the check are kept and asked about. The store stays as it is until
    // the question is answered.
    importText_ = bytes;
    Ask(Pending::Import, "Ganti semua kemajuan dengan cadangan?\n(atau hanya anak ini: tekan hewannya)",
        "Replace all progress with the backup?\n(or only this child: press its animal)");
}

void ParentCorner::ResetBtn() {
    ClickSound();
    const parents::Progress p = parents::ReadProgress(parents::LocalDay());
    int stars = 0;
    // Counted just for the question; nothing is removed yet. Memory stars are not in the sum, so
    // it is at most 52 * 3 = 156.
    for (const auto& mark : p.letters) stars += mark.stars;
    const std::string count = std::to_string(stars);
    const std::string games = std::to_string(p.bestScores.size());
    Ask(Pending::Reset, "Hapus kemajuan anak ini?\n" + count + " bintang, " + games + " skor terbaik, warna dan huruf terbuka",
        "Remove this child's progress?\n" + count + " stars, " + games + " best scores, colours and open letters");
}

namespace {
// The active child's play-time records, under the names the store keeps them by.
engine::Preferences::Batch PlayTimeOfActiveChild() {
    engine::Preferences::Batch kept;
    const int child = app::ActiveChild();
    for (const auto& [key, value] : engine::Engine::current().prefs().values()) {
        const auto owner = engine::profiles::Owner(key);
        if (!owner || owner->first != child) continue;
        // Matching uses the child's own key name, but the full stored key is kept, so SaveBatch
        // puts each record back under the same child.
        const std::string& own = owner->second;
        if (own.rfind("Played-", 0) == 0 || own == "PlayedLastDay" || own == "RestLiftedDay") kept.emplace_back(key, value);
    }
    return kept;
}
}  // namespace

void ParentCorner::ConfirmYes() {
    ClickSound();
    Show(ConfirmBox, false);
    const Pending what = pending_;
    // Cleared before the work, so a second press finds None and does no more than refresh.
    pending_ = Pending::None;
    if (what == Pending::Reset) {
        // The settings are the parent's and stay, and so does the day's play time (the limit's, not
        // the child's); everything the child earned goes.
        const app::ChildSettings kept = app::LoadChildSettings();
        // Both copies must be taken before DeleteAll and written back after it. Keeping the play
        // time means that a reset does not hand the child a fresh day's limit.
        const engine::Preferences::Batch playTime = PlayTimeOfActiveChild();
        engine::PlayerPrefs::DeleteAll();
        app::SaveChildSettings(kept);
        engine::Engine::current().prefs().SaveBatch(playTime);
        Say("Kemajuan dihapus", "Progress removed");
    } else if (what == Pending::Import) {
        // Checked again: the file may have changed while the question was open.
        const parents::BackupCheck check = parents::ReadBackup(importText_);
        importText_.clear();
        if (!check.ok) {
            Say("Cadangan ditolak, tidak ada yang diubah", "Backup refused, nothing changed");
        } else if (ProgressUnreadable()) {
            // Said already.
        } else if (parents::ApplyBackup(engine::Engine::current().prefs(), check.entries)) {
            // The backup may have brought other settings, so they are put into effect as well.
            app::ApplyKeptSettings();
            Say("Cadangan dipulihkan", "Backup restored");
        } else {
            Say("Cadangan tidak dapat dipulihkan", "The backup could not be restored");
        }
    }
    Refresh();
}

void ParentCorner::NameBtn(int child) {
    ClickSound();
    if (child < 0 || child >= app::kChildCount) return;
    namingChild_ = child;
    typedName_ = app::ChildName(child);
    if (nameTyped) nameTyped->text = typedName_;
    Show(NameBox, true);
}

void ParentCorner::NameKey(int key) {
    ClickSound();
    if (key < 0 || key > 26) return;
    // A name starts with a capital and goes on in small letters; a space makes the next a capital.
    const bool first = typedName_.empty() || typedName_.back() == ' ';
    const char c = key == 26 ? ' ' : static_cast<char>((first ? 'A' : 'a') + key);
    // Only what could still become a good name: no space first, none twice, at most 12 letters.
    if (c == ' ' && first) return;
    std::string next = typedName_ + c;
    // A name ending in a space need not be valid itself: "Abc " passes because "Abc" is valid, and
    // the next letter is checked as part of the whole "Abc D".
    if (!app::ValidChildName(next) && !(c == ' ' && app::ValidChildName(typedName_))) return;
    typedName_ = std::move(next);
    if (nameTyped) nameTyped->text = typedName_;
}

void ParentCorner::NameDelete() {
    ClickSound();
    if (!typedName_.empty()) typedName_.pop_back();
    if (nameTyped) nameTyped->text = typedName_;
}

void ParentCorner::NameDone() {
    ClickSound();
    // NameKey lets a space stand at the end, so it is cut off before saving.
    std::string name = typedName_;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // The -1 set below makes a second press save nothing. As in ChooseChild, the animal is settled
    // before the name.
    if (namingChild_ >= 0) {
        if (!app::ChildExists(namingChild_)) app::SetChildAnimal(namingChild_, NewAnimal(namingChild_));
        app::SetChildName(namingChild_, name);
    }
    namingChild_ = -1;
    Show(NameBox, false);
    Refresh();
}

void ParentCorner::ConfirmChild() {
    ClickSound();
    Show(ConfirmBox, false);
    const bool importing = pending_ == Pending::Import;
    pending_ = Pending::None;
    // The button means something only for an import; with any other question the press just closes
    // the box.
    if (!importing) return;
    const parents::BackupCheck check = parents::ReadBackup(importText_);
    importText_.clear();
    if (!check.ok) {
        Say("Cadangan ditolak, tidak ada yang diubah", "Backup refused, nothing changed");
        return;
    }
    if (ProgressUnreadable()) return;
    if (!parents::ApplyBackupChild(engine::Engine::current().prefs(), check.entries, app::ActiveChild())) {
        Say("Cadangan ini tidak berisi kemajuan anak ini; tidak ada yang diubah",
            "This backup holds nothing for this child; nothing changed");
        return;
    }
    app::ApplyKeptSettings();
    Say("Kemajuan anak ini dipulihkan", "This child's progress restored");
    Refresh();
}

void ParentCorner::ConfirmNo() {
    ClickSound();
    pending_ = Pending::None;
    // The held backup is dropped too, so a later import has to start from a file again.
    importText_.clear();
    Show(ConfirmBox, false);
}
