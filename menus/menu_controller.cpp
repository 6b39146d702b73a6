// MenuController: the main menu's buttons, boxes and first-start questions.
#include "menus/menu_controller.h"

#include "core/back_layer.h"
#include "core/root.h"
#include "core/scene_names.h"
#include "core/view_check.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/player_prefs.h"
#include "menus/privacy_policy.h"
#include "menus/screen_actions.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& box, bool value) {
    if (box) box->SetActive(value);
}
void SetText(const engine::Ref<engine::Text>& label, const char* value) {
    if (label) label->text = value;
}
}  // namespace

void MenuController::Start() {
    app::CheckView("MenuController", {{"FirstBox", FirstBox},
                                      {"MenuBox", MenuBox},
                                      {"OptionsBox", OptionsBox},
                                      {"ExitBox", ExitBox},
                                      {"exitText", exitText},
                                      {"yesText", yesText},
                                      {"noText", noText},
                                      {"OptionsChangeSpeaker", OptionsChangeSpeaker},
                                      {"OptionsChangeFlag", OptionsChangeFlag},
                                      {"GDPR", GDPR},
                                      {"OpenLink", OpenLink}});
    JoinBackKey();
    Root* root = menus::RootOrWarn("MenuController");
    if (root) {
        root->stopSfx();
        // The child is greeted once the grown-up has answered the consent box (agreeing reloads
        // the menu).
        if (!(GDPR && GDPR->activeSelf())) root->playSfx(root->prompt("menu"));
    }
    Show(MenuBox, true);
    SetText(exitText, "Apakah Ingin Keluar?");
    SetText(yesText, "Ya");
    SetText(noText, "Tidak");
    if (!root) return;
    if (privacyCaption) privacyCaption->text = menus::PrivacyButtonCaption(root->noBahasa);
    // The voice language is left as chosen: it holds for the whole run, across every reload of
    // the menu (a fresh start of the app begins in Indonesian).
    root->PlayMusic(root->soundOn);
    menus::DestroyShapeManager(*root);
    root->hideBannerAd();
}

void MenuController::Update() {
    ReturnFromGate();
    if (app::ScreenBackKeyDown()) Show(ExitBox, true);
}

void MenuController::JoinBackKey() {
    const engine::Ref<MenuController> self(this);
    const auto join = [&self](const engine::Ref<engine::GameObject>& box, void (MenuController::*step)()) {
        if (box && !box->GetComponent<BackLayer>())
            app::JoinBackKey(*box, [self, step] {
                if (self) (self.get()->*step)();
            });
    };
    join(OptionsBox, &MenuController::CloseOptions);
    join(ExitBox, &MenuController::StayInApp);
    join(GDPR, &MenuController::AskExitOverConsent);
    join(OpenLink, &MenuController::noLinkBtnQuiet);
    join(PrivacyPage, &MenuController::ClosePrivacyPage);
    if (Gate) join(engine::Ref<engine::GameObject>(&Gate->gameObject()), &MenuController::CloseGate);
}

void MenuController::CloseOptions() {
    Show(OptionsBox, false);
    Show(MenuBox, true);
}

void MenuController::StayInApp() {
    Show(ExitBox, false);
    if (!consentWaiting_) return;
    consentWaiting_ = false;
    Show(GDPR, true);
}

// The consent box must be answered: the back key over it only asks whether to leave, alone.
void MenuController::AskExitOverConsent() {
    Show(GDPR, false);
    consentWaiting_ = true;
    Show(ExitBox, true);
}

void MenuController::ClosePrivacyPage() {
    CloseGate();
    Show(PrivacyPage, false);
    pageUnderGate_ = false;
}

void MenuController::CloseGate() {
    if (Gate) Gate->Close();
    ReturnFromGate();
}

void MenuController::ReturnFromGate() {
    if (!pageUnderGate_ || (Gate && Gate->gameObject().activeSelf())) return;
    pageUnderGate_ = false;
    Show(PrivacyPage, true);
}

void MenuController::Click() {
    if (Root* root = menus::RootOrWarn("MenuController")) root->playSfx("button");
}

void MenuController::FirstFlagPress(int no) {
    Click();
    Root* root = Root::instance();
    if (root) root->noBahasa = no;
    menus::ChangeScene(scenes::kMenu);
    if (root) root->PlayMusic(root->soundOn);
}

void MenuController::IntroPress() {
    Click();
    menus::ChangeScene(scenes::kIntro);
}

void MenuController::GamePress() {
    Click();
    menus::ChangeScene(scenes::kPilihPermainan);
}

void MenuController::OptionsPress() {
    Click();
    Show(OptionsBox, true);
    Show(MenuBox, false);
    // The pictures show the switches' real state, whatever the box showed when it was last open.
    if (OptionsChangeSpeaker) OptionsChangeSpeaker->ubahGambar();
    if (OptionsChangeFlag) OptionsChangeFlag->ubahGambar();
    ShowOptionCaptions();
}

// In the voice language, which is also the one the flag shows.
void MenuController::ShowOptionCaptions() {
    const Root* root = Root::instance();
    if (!root) return;
    const bool english = root->noBahasa == Root::kEnglish;
    if (flagCaption) flagCaption->text = english ? "Voice: English" : "Suara: Indonesia";
    if (musicCaption)
        musicCaption->text = english ? (root->soundOn ? "Music: on" : "Music: off")
                                     : (root->soundOn ? "Musik: nyala" : "Musik: mati");
}

void MenuController::CreditsPress() {
    Click();
    menus::ChangeScene(scenes::kCredits);
}

void MenuController::FlagPress() {
    Click();
    Root* root = Root::instance();
    if (!root) return;
    root->noBahasa = root->noBahasa == Root::kIndonesian ? Root::kEnglish : Root::kIndonesian;
    if (OptionsChangeFlag) OptionsChangeFlag->ubahGambar();
    ShowOptionCaptions();
}

void MenuController::MusicButton() {
    Click();
    Root* root = Root::instance();
    if (!root) return;
    root->soundOn = !root->soundOn;
    root->PlayMusic(root->soundOn);
    if (OptionsChangeSpeaker) OptionsChangeSpeaker->ubahGambar();
    ShowOptionCaptions();
}

void MenuController::CloseButton() {
    Click();
    menus::ChangeScene(scenes::kMenu);
}

void MenuController::QuitGame() { engine::Application::Quit(); }

void MenuController::ExitYes() {
    Click();
    engine::Application::Quit();
}

void MenuController::ExitNo() {
    Click();
    StayInApp();
}

void MenuController::AgreeBtn() {
    Click();
    engine::PlayerPrefs::SetInt("GDPR", 123);
    engine::PlayerPrefs::Save();
    menus::ChangeScene(scenes::kMenu);
}

void MenuController::DisagreeBtn() {
    Click();
    engine::Application::Quit();
}

void MenuController::PrivacyBtn() {
    Click();
    ShowPrivacyPage();
}

void MenuController::LinkBtn() {
    Click();
    Show(OpenLink, true);
}

void MenuController::yesLinkBtn() {
    Click();
    ShowPrivacyPage();
    Show(OpenLink, false);
}

void MenuController::noLinkBtn() {
    Click();
    noLinkBtnQuiet();
}

void MenuController::noLinkBtnQuiet() { Show(OpenLink, false); }

void MenuController::PrivacyCloseBtn() {
    Click();
    ClosePrivacyPage();
}

void MenuController::PrivacyWebBtn() {
    Click();
    if (privacyUrl.empty()) {
        engine::Debug::LogWarning("No privacy page address is set (privacy.url); nothing opened");
        return;
    }
    if (!Gate) {
        engine::Debug::LogWarning("MenuController: the scene set no parental gate; the web page stays closed");
        return;
    }
    const engine::Ref<MenuController> self(this);
    // One dialog at a time: the gate takes the page's place until it closes.
    Show(PrivacyPage, false);
    pageUnderGate_ = true;
    Gate->Ask([self] {
        if (self) self->OpenPrivacyWebPage();
    });
}

void MenuController::GateDigit(int digit) {
    Click();
    if (Gate) Gate->Digit(digit);
    ReturnFromGate();
}

void MenuController::GateCloseBtn() {
    Click();
    CloseGate();
}

// The policy is the app's own and needs no network; the web page is only a way on from it.
void MenuController::ShowPrivacyPage() {
    if (!PrivacyPage) {
        engine::Debug::LogWarning("MenuController: the scene set no privacy page; nothing shown");
        return;
    }
    PrivacyPage->SetActive(true);
    const int language = Root::instance() ? Root::instance()->noBahasa : Root::kIndonesian;
    if (privacyTitle) privacyTitle->text = menus::PrivacyTitle(language);
    if (privacyBody) privacyBody->text = menus::PrivacyBody(language);
    if (PrivacyWebButton) {
        PrivacyWebButton->SetActive(!privacyUrl.empty());
        if (auto* caption = PrivacyWebButton->GetComponentInChildren<engine::Text>())
            caption->text = menus::PrivacyWebCaption(language);
    }
}

void MenuController::OpenPrivacyWebPage() {
    if (privacyUrl.empty()) return;
    engine::Application::OpenURL(privacyUrl);
}
