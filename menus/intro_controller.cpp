// IntroController: letters, pictures, names, arrows and the letter strip.
#include "menus/intro_controller.h"

#include <algorithm>

#include "core/root.h"
#include "core/view_check.h"
#include "engine/core/debug.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "menus/screen_actions.h"
#include "menus/scroll_rect_snap.h"

namespace {
// Walks through the alphabet with one index, no, which selects the letter, the object name, the
// picture and the strip position together. Back, next and the strip buttons change no, then call
// ShowLetter, which redraws and starts the sounds. The arrow buttons' looks and the red strip
// letter are derived from no afterwards, so they must be refreshed after each change. LetterCount
// sets the last reachable index, and no has to stay below it because the tables are indexed
// without a check.
constexpr int kLetters = 26;
}

IntroController::IntroController()
    : kumpulanNama{"A  a", "B  b", "C  c", "D  d", "E  e", "F  f", "G  g", "H  h", "I  i", "J  j", "K  k", "L  l", "M  m",
                   "N  n", "O  o", "P  p", "Q  q", "R  r", "S  s", "T  t", "U  u", "V  v", "W  w", "X  x", "Y  y", "Z  z"},
      kumpulanBenda{"Alpukat", "Belimbing", "Ceri",     "Delima",   "Ember", "Fosil",  "Gurita",  "Hiu",    "Ikan",
                    "Jeruk",   "Kupu-kupu", "Leci",     "Mangga",   "Nanas", "Obeng",  "Pisang",  "Quince", "Rambutan",
                    "Stroberi", "Teripang", "Udang",    "Vas",      "Wereng", "Xilofon", "Yoyo",  "Zebra"},
      posisiObjekDalamScroll{1.0f,  1.0f,  0.96f, 0.92f, 0.84f, 0.8f,  0.76f, 0.72f, 0.68f, 0.64f, 0.6f,  0.56f, 0.52f, 0.48f,
                             0.44f, 0.4f,  0.36f, 0.32f, 0.28f, 0.24f, 0.2f,  0.16f, 0.12f, 0.08f, 0.04f, 0.0f,  0.0f} {}

int IntroController::LetterCount() const {
    // The tables hold 26 letters; a picture list of another length cannot widen them.
    const int pictures = static_cast<int>(GambarIntro.size());
    // Ten pictures give 10 letters, so the last index is 9; none, one or 30 pictures give the full
    // 26.
    return pictures >= 2 && pictures <= kLetters ? pictures : kLetters;
}

void IntroController::Start() {
    app::CheckView("IntroController", {{"namaHuruf", namaHuruf},
                                       {"namaBenda", namaBenda},
                                       {"GambarShow", GambarShow},
                                       {"ButtonScroll", !ButtonScroll.empty()},
                                       {"ScrollView", ScrollView},
                                       {"BackBtn", BackBtn},
                                       {"NextBtn", NextBtn}});
    if (static_cast<int>(GambarIntro.size()) != kLetters)
        engine::Debug::LogWarning("IntroController: " + std::to_string(GambarIntro.size()) +
                                  " pictures configured, expected 26");
    if (Root* root = menus::RootOrWarn("IntroController")) {
        root->RequestBannerAd();
        root->stopSfx();
    }
    // Set before ShowLetter and SetActiveScrollButton, which both read it.
    no = 0;
    ShowLetter();
    SetLook(BackBtn, false);
    SetActiveScrollButton();
}

void IntroController::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToGameSelection);
}

void IntroController::ShowLetter() {
    if (namaHuruf) namaHuruf->text = kumpulanNama[no];
    if (namaBenda) namaBenda->text = kumpulanBenda[no];
    // With no picture or only one configured, the count falls back to 26 and no can pass the end
    // of the list; the picture on show then stays.
    if (GambarShow)
        if (auto* image = GambarShow->GetComponentInChildren<engine::Image>())
            if (no < static_cast<int>(GambarIntro.size())) image->sprite = GambarIntro[no];
    StartCoroutine(PlaySounds());
}

// Both recordings are asked for by the capital alone: "C  c" is cut to "C", whose letter name
// plays at once and whose object name follows half a second later.
engine::Routine IntroController::PlaySounds() {
    s = kumpulanNama[no];
    if (Root* root = Root::instance()) root->playNamaHuruf(s.substr(0, 1));
    co_await engine::WaitForSeconds{0.5f};
    // Reads `s` again: a sequence started meanwhile has replaced it.
    if (Root* root = Root::instance()) root->playNamaObjek(s.substr(0, 1));
}

void IntroController::SetButtonAlpha(engine::Button* btn, float alphaValue) {
    if (!btn) return;
    if (auto* image = btn->GetComponent<engine::Image>()) image->color.a = alphaValue;
}

void IntroController::SetLook(const engine::Ref<engine::Button>& btn, bool active) {
    if (!btn) return;
    btn->interactable = active;
    SetButtonAlpha(btn.get(), active ? 1.0f : 0.5f);
}

// A missing button does not count as disabled, so callers skip it.
bool IntroController::LooksDisabled(const engine::Ref<engine::Button>& btn) { return btn && !btn->interactable; }

void IntroController::SetActiveScrollButton() {
    // Every label is reset first, so the previously marked letter need not be remembered.
    for (auto& b : ButtonScroll)
        if (b)
            if (auto* label = b->GetComponentInChildren<engine::Text>()) label->color = letterColour;
    if (no < static_cast<int>(ButtonScroll.size()) && ButtonScroll[no])
        if (auto* label = ButtonScroll[no]->GetComponentInChildren<engine::Text>()) label->color = currentLetterColour;
}

void IntroController::GlideStrip() {
    // The position table has 27 entries and is read backwards. With 26 letters, A (no 0) reads
    // entry 26, which is 0.0, C reads entry 24, 0.04, and Z (no 25) reads entry 1, 1.0.
    const int index = LetterCount() - no;
    if (!ScrollView) return;
    if (auto* strip = ScrollView->GetComponent<ScrollRectSnap>())
        strip->SnapToSelectedIndex(posisiObjekDalamScroll[std::clamp(index, 0, kLetters)]);
}

void IntroController::NextPress() {
    if (Root* root = Root::instance()) root->playSfx("button");
    const int last = LetterCount() - 1;
    if (no < last) {
        // Leaving the first letter wakes the back button again.
        if (LooksDisabled(BackBtn)) SetLook(BackBtn, true);
        ++no;
        ShowLetter();
    }
    // Tested after the step, so arriving at the last letter greys the button at once.
    if (no == last) SetLook(NextBtn, false);
    GlideStrip();
    SetActiveScrollButton();
    engine::Debug::Log(std::to_string(last - no));
}

void IntroController::BackPress() {
    if (Root* root = Root::instance()) root->playSfx("button");
    if (no > 0) {
        if (LooksDisabled(NextBtn)) SetLook(NextBtn, true);
        --no;
        ShowLetter();
    }
    if (no == 0) SetLook(BackBtn, false);
    GlideStrip();
    SetActiveScrollButton();
    engine::Debug::Log(std::to_string(LetterCount() - 1 - no));
}

void IntroController::ButtonInsideScrollPress(int nomor) {
    const int last = LetterCount() - 1;
    // Strip numbers count from 0, so 26 letters accept 0 to 25. Anything else would index past the
    // tables.
    if (nomor < 0 || nomor > last) {
        engine::Debug::LogWarning("IntroController: strip button " + std::to_string(nomor) + " is out of range");
        return;
    }
    no = nomor;
    ShowLetter();
    SetLook(BackBtn, no > 0);
    SetLook(NextBtn, no < last);
    // Unlike back and next, a pick does not call GlideStrip, so the strip stays where it was.
    SetActiveScrollButton();
}

void IntroController::SpeakerPress() { StartCoroutine(PlaySounds()); }

void IntroController::HomePress() {
    if (Root* root = menus::RootOrWarn("IntroController")) menus::HomeToGameSelection(*root);
}
