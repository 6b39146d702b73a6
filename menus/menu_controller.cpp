// MenuController: the main menu's buttons, boxes and first-start questions.
#include "menus/menu_controller.h"

#include "core/root.h"
#include "core/view_check.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "menus/screen_actions.h"
#include "scenes/scene_names.h"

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
    Root* root = menus::RootOrWarn("MenuController");
    if (root) {
        root->stopSfx();
        root->playSfx("menu");
    }
    Show(MenuBox, true);
    SetText(exitText, "Apakah Ingin Keluar?");
    SetText(yesText, "Ya");
    SetText(noText, "Tidak");
    if (!root) return;
    // The voice language is left as chosen: it holds for the whole run, across every reload of
    // the menu (a fresh start of the app begins in Indonesian).
    root->PlayMusic(root->soundOn);
    menus::DestroyShapeManager(*root);
    root->hideBannerAd();
}

void MenuController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Show(ExitBox, true);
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
}

void MenuController::MusicButton() {
    Click();
    Root* root = Root::instance();
    if (!root) return;
    root->soundOn = !root->soundOn;
    root->PlayMusic(root->soundOn);
    if (OptionsChangeSpeaker) OptionsChangeSpeaker->ubahGambar();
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
    Show(ExitBox, false);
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
    OpenPrivacyPage();
}

void MenuController::LinkBtn() {
    Click();
    Show(OpenLink, true);
}

void MenuController::yesLinkBtn() {
    Click();
    OpenPrivacyPage();
    Show(OpenLink, false);
}

void MenuController::noLinkBtn() {
    Click();
    Show(OpenLink, false);
}

void MenuController::OpenPrivacyPage() {
    if (privacyUrl.empty()) {
        engine::Debug::LogWarning("No privacy page address is set (privacy.url); nothing opened");
        return;
    }
    engine::Application::OpenURL(privacyUrl);
}
