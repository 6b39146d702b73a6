// MenuController: the main menu's buttons, boxes and first-start questions.
#include "menus/menu_controller.h"

#include "core/back_layer.h"
#include "core/child_profiles.h"
#include "core/child_settings.h"
#include "core/root.h"
#include "core/scene_names.h"
#include "core/view_check.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/player_prefs.h"
#include "engine/render/asset_provider.h"
#include "menus/privacy_policy.h"
#include "menus/screen_actions.h"

namespace {
// Runs the main menu: Start readies the view from Root and the active child's profile, then the
// button handlers change scenes or swap boxes, using helpers that skip a box or label the scene
// left unset. Voice and music choices go onto Root first and are then kept through SaveOptions.
// Two flags remember a box that stepped aside: consentWaiting_ for the consent box behind the exit
// question, pageUnderGate_ for the privacy page behind the gate. Several back-key steps, joined in
// Start, are the quiet halves of the button handlers.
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
    // Joined before Root is looked up, so the boxes answer the back key even when there is no
    // Root.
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
    // The menu box and the exit question's words are set without Root; everything below reads it,
    // so a missing Root ends the setup here.
    if (!root) return;
    if (activeAnimal) activeAnimal->sprite = engine::LoadSprite(app::AnimalPicture(app::ChildAnimal(app::ActiveChild())));
    if (privacyCaption) privacyCaption->text = menus::PrivacyButtonCaption(root->noBahasa);
    // The voice language and the music are Root's: the active child's kept settings, put on Root as
    // it woke and changed since only by a parent or the options box (a first run speaks Indonesian).
    root->PlayMusic(root->soundOn);
    menus::DestroyShapeManager(*root);
    root->hideBannerAd();
}

// Polling the gate here brings the privacy page back even when the gate was closed by something
// other than this class's own handlers.
void MenuController::Update() {
    ReturnFromGate();
    if (app::ScreenBackKeyDown()) Show(ExitBox, true);
}

// A box that already carries a BackLayer is skipped and keeps the step it has. The join helper may
// borrow self by reference because it is used only inside this call; the inner callbacks copy it,
// since they run long after this method has returned.
void MenuController::JoinBackKey() {
    const engine::Ref<MenuController> self(this);
    const auto join = [&self](const engine::Ref<engine::GameObject>& box, void (MenuController::*step)()) {
        if (box && !box->GetComponent<BackLayer>())
            app::JoinBackKey(*box, [self, step] {
                // Tested at each press, because the callback is held outside this controller.
                if (self) (self.get()->*step)();
            });
    };
    join(OptionsBox, &MenuController::CloseOptions);
    join(ExitBox, &MenuController::StayInApp);
    join(GDPR, &MenuController::AskExitOverConsent);
    join(OpenLink, &MenuController::noLinkBtnQuiet);
    join(PrivacyPage, &MenuController::ClosePrivacyPage);
    // Gate refers to a component while join takes a game object, so the gate's own object is
    // wrapped first.
    if (Gate) join(engine::Ref<engine::GameObject>(&Gate->gameObject()), &MenuController::CloseGate);
    join(ProfileBox, &MenuController::CloseProfileBox);
    // Joined by hand because its step is a std::function set from outside, not a member of this
    // class. It is looked up at press time, so a closeCorner assigned after Start still works.
    if (ParentCornerBox && !ParentCornerBox->GetComponent<BackLayer>())
        app::JoinBackKey(*ParentCornerBox, [self] {
            if (self && self->closeCorner) self->closeCorner();
        });
}

void MenuController::CloseProfileBox() { Show(ProfileBox, false); }

void MenuController::CloseOptions() {
    Show(OptionsBox, false);
    Show(MenuBox, true);
}

// Shared by the No button and the back key over the exit question. The consent box returns only if
// AskExitOverConsent had put it aside; an exit question opened from the plain menu just closes.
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

// The gate must close first: CloseGate runs ReturnFromGate, which shows a waiting page again.
// Hiding the page before that call would leave it open.
void MenuController::ClosePrivacyPage() {
    CloseGate();
    Show(PrivacyPage, false);
    pageUnderGate_ = false;
}

// Closing drops the waiting action without running it, then lets the privacy page come back at
// once instead of at the next Update.
void MenuController::CloseGate() {
    if (Gate) Gate->Close();
    ReturnFromGate();
}

// Does nothing unless a page is waiting and the gate is gone; an unset Gate counts as gone. The
// flag is cleared so that the page returns once: left set, Update would reopen the page each frame
// after the parent closed it.
void MenuController::ReturnFromGate() {
    if (!pageUnderGate_ || (Gate && Gate->gameObject().activeSelf())) return;
    pageUnderGate_ = false;
    Show(PrivacyPage, true);
}

void MenuController::Click() {
    if (Root* root = menus::RootOrWarn("MenuController")) root->playSfx("button");
}

// The choice is put on Root before SaveOptions, which reads its values from there. Without Root
// nothing is kept, but the menu is still asked to reload.
void MenuController::FirstFlagPress(int no) {
    Click();
    Root* root = Root::instance();
    if (root) root->noBahasa = no;
    SaveOptions();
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
    // Any value other than Indonesian turns into Indonesian, so an unexpected one is put right by
    // a single press.
    root->noBahasa = root->noBahasa == Root::kIndonesian ? Root::kEnglish : Root::kIndonesian;
    if (OptionsChangeFlag) OptionsChangeFlag->ubahGambar();
    ShowOptionCaptions();
    SaveOptions();
}

// A change in the options box is the parent's setting too, kept for the active child.
void MenuController::SaveOptions() {
    if (Root* root = Root::instance()) app::SaveChildSettings(app::SettingsFromRoot(*root));
}

void MenuController::MusicButton() {
    Click();
    Root* root = Root::instance();
    if (!root) return;
    // Flipped first: the music, the picture, the caption and the kept setting below all follow the
    // new value.
    root->soundOn = !root->soundOn;
    root->PlayMusic(root->soundOn);
    if (OptionsChangeSpeaker) OptionsChangeSpeaker->ubahGambar();
    ShowOptionCaptions();
    SaveOptions();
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
    // Written out before the menu reloads, so the answer does not depend on a later save.
    engine::PlayerPrefs::Save();
    menus::ChangeScene(scenes::kMenu);
}

// Nothing is recorded before quitting, so a refusal leaves the stored consent value as it was.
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

// The back key uses this directly, without the button sound that noLinkBtn adds.
void MenuController::noLinkBtnQuiet() { Show(OpenLink, false); }

void MenuController::PrivacyCloseBtn() {
    Click();
    ClosePrivacyPage();
}

// Both checks come before the page is hidden, so a missing address or gate leaves the parent on
// the page and not on an empty screen.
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
    // On a right answer the gate closes itself before running this action; the page comes back
    // afterwards, through GateDigit.
    Gate->Ask([self] {
        if (self) self->OpenPrivacyWebPage();
    });
}

void MenuController::GateDigit(int digit) {
    Click();
    if (Gate) Gate->Digit(digit);
    // The right last digit closes the gate inside Digit, so the page returns on that same press.
    // While the gate is still up this call does nothing.
    ReturnFromGate();
}

void MenuController::GateCloseBtn() {
    Click();
    CloseGate();
}

void MenuController::ParentPress() {
    Click();
    // Checked before asking, so that a parent is not made to solve a sum that leads nowhere. The
    // action checks openCorner again because the answer comes later. The gate opens over the menu
    // here, so pageUnderGate_ stays as it is.
    if (!Gate || !openCorner) {
        engine::Debug::LogWarning("MenuController: the scene set no gate or parents' corner; nothing opened");
        return;
    }
    const engine::Ref<MenuController> self(this);
    Gate->Ask([self] {
        if (self && self->openCorner) self->openCorner();
    });
}

// No gate: children switch between themselves.
void MenuController::ProfilePress() {
    Click();
    for (int child = 0; child < static_cast<int>(profileChoices.size()); ++child) {
        const engine::Ref<engine::GameObject>& choice = profileChoices[child];
        Show(choice, app::ChildExists(child));
        if (auto* picture = choice ? choice->GetComponent<engine::Image>() : nullptr)
            picture->sprite = engine::LoadSprite(app::AnimalPicture(app::ChildAnimal(child)));
    }
    Show(ProfileBox, true);
}

void MenuController::ProfileChoose(int child) {
    Click();
    // A refused child leaves the profile box open and the settings untouched.
    if (!app::SetActiveChild(child)) return;
    // Must come before the reload, because Start takes the voice language and the music switch
    // from Root.
    app::ApplyKeptSettings();
    // The whole menu again, with the child's settings, animal and (later) albums.
    menus::ChangeScene(scenes::kMenu);
}

void MenuController::ProfileCloseBtn() {
    Click();
    Show(ProfileBox, false);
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

// Reached only as the gate's action. The address is tested again since the answer may come well
// after the button press.
void MenuController::OpenPrivacyWebPage() {
    if (privacyUrl.empty()) return;
    engine::Application::OpenURL(privacyUrl);
}
