// MenuController: the main menu.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/change_speaker.h"
#include "menus/change_sprite.h"
#include "menus/parental_gate.h"

// The main menu: the way into the introduction, the games and the credits, the options box, the
// exit question and the first-start boxes (language flags, privacy consent, privacy page).
class MenuController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> FirstBox;
    engine::Ref<engine::GameObject> MenuBox;
    engine::Ref<engine::GameObject> OptionsBox;
    engine::Ref<engine::GameObject> ExitBox;
    engine::Ref<engine::Text> exitText;
    engine::Ref<engine::Text> yesText;
    engine::Ref<engine::Text> noText;
    engine::Ref<ChangeSpeaker> OptionsChangeSpeaker;
    engine::Ref<ChangeSprite> OptionsChangeFlag;
    engine::Ref<engine::GameObject> GDPR;
    engine::Ref<engine::GameObject> OpenLink;
    // The publisher's privacy page, from the settings.
    std::string privacyUrl;
    // The privacy policy the app shows itself, offline, and the gate before its web page.
    engine::Ref<engine::GameObject> PrivacyPage;
    engine::Ref<engine::Text> privacyTitle;
    engine::Ref<engine::Text> privacyBody;
    engine::Ref<engine::Text> privacyCaption;  // the label of the button that opens the page
    engine::Ref<engine::GameObject> PrivacyWebButton;
    engine::Ref<ParentalGate> Gate;
    // Small words under the options' two switches for the parent: what each one is set to.
    engine::Ref<engine::Text> flagCaption;
    engine::Ref<engine::Text> musicCaption;
    // The parents' corner (opened only through the gate) and the children's animals: the active
    // one on the menu, the four to choose from in the profile box.
    engine::Ref<engine::GameObject> ParentCornerBox;
    std::function<void()> openCorner, closeCorner;
    engine::Ref<engine::GameObject> ProfileBox;
    engine::Ref<engine::Image> activeAnimal;
    std::vector<engine::Ref<engine::GameObject>> profileChoices;

    void FirstFlagPress(int no);
    void IntroPress();
    void GamePress();
    void OptionsPress();
    void CreditsPress();
    void FlagPress();
    void MusicButton();
    void CloseButton();
    void QuitGame();
    void ExitYes();
    void ExitNo();
    void AgreeBtn();
    void DisagreeBtn();
    void PrivacyBtn();
    void LinkBtn();
    void yesLinkBtn();
    void noLinkBtn();
    void PrivacyCloseBtn();
    void PrivacyWebBtn();
    void GateDigit(int digit);
    void GateCloseBtn();
    void ParentPress();
    void ProfilePress();
    void ProfileChoose(int child);
    void ProfileCloseBtn();

protected:
    void Start() override;
    void Update() override;

private:
    void Click();
    void ShowPrivacyPage();
    void ShowOptionCaptions();
    void OpenPrivacyWebPage();
    // What one back press does over each box; the boxes join the back key in Start.
    void JoinBackKey();
    void CloseOptions();
    void noLinkBtnQuiet();
    void StayInApp();
    void AskExitOverConsent();
    void ClosePrivacyPage();
    void CloseGate();
    void CloseProfileBox();
    // The privacy page steps aside while the gate is up and comes back when it is gone.
    void ReturnFromGate();

    bool consentWaiting_ = false;
    bool pageUnderGate_ = false;
    void SaveOptions();
};
