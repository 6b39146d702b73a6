// The main menu: the big play button into the games, the letters card into the introduction,
// options (voice language, music), credits, the exit question and the first-start boxes.
#include "core/app_settings.h"
#include "engine/core/player_prefs.h"
#include "engine/render/asset_provider.h"
#include "layout/anchor_object.h"
#include "layout/camera_viewport_handler.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "menus/change_speaker.h"
#include "menus/change_sprite.h"
#include "menus/corner_balloon.h"
#include "menus/menu_controller.h"
#include "menus/save_notice.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/menu_privacy.h"
#include "scenes/parent_corner_scene.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using M = MenuController;

// The screen's grid, in canvas units from the anchor each part is placed on.
// The main box: the logo at the top, the letters card and the play button side by side under it,
// options and credits in the bottom corners.
constexpr Vector2 kLogo{0, -190}, kLogoSize{820, 295};
constexpr float kMainColumnX = 330, kMainRowY = -110;
constexpr Vector2 kPlaySize{380, 380}, kLettersCardSize{460, 300};
constexpr float kCornerInset = 130;
constexpr Vector2 kCornerButtonSize{170, 170};
// The boxes: two choices side by side (flags, or the flag and the music switch); a question near
// the top and a yes and a no button under it; the close button in the top right corner.
constexpr float kChoiceX = 220;
constexpr float kOptionsRowY = 15;
constexpr float kCaptionY = -185;
constexpr Vector2 kCaptionSize{420, 70};
constexpr Vector2 kOptionsSize{980, 600};
constexpr Vector2 kFlagButtonSize{340, 260}, kFlagSize{300, 200};
constexpr Vector2 kMusicButtonSize{260, 260}, kSpeakerSize{220, 220};
constexpr Vector2 kClose{-20, -20}, kCloseSize{180, 180};
constexpr Vector2 kQuestionBoxSize{980, 520}, kQuestionSize{900, 130};
constexpr float kQuestionY = 160;
constexpr Vector2 kFirstFlagSize{330, 220};
constexpr float kAnswerX = 200;
constexpr Vector2 kAnswerSize{180, 180};
constexpr float kLinkAnswerY = 150;
// The exit question's answers are a little bigger and carry their word under them.
constexpr Vector2 kExitSize{980, 560};
constexpr float kExitAnswerY = 215;
constexpr Vector2 kExitAnswerSize{190, 190};
constexpr Vector2 kAnswerLabel{0, -40}, kAnswerLabelSize{260, 80};
// The consent box for the grown-up: title, words, the privacy link, agree and disagree.
constexpr Vector2 kConsentSize{1200, 840};
// Titles and questions start below the panel's gloss band (its top 100 units).
constexpr Vector2 kConsentTitle{0, -150}, kConsentTitleSize{1100, 100};
constexpr Vector2 kConsentBody{0, -290}, kConsentBodySize{1080, 180};
constexpr Vector2 kConsentLink{0, 360}, kConsentLinkSize{560, 170};
constexpr float kConsentAnswerX = 230, kConsentAnswerY = 150;

// The main box: logo, play, letters, options and credits.
GameObject& BuildMenuBox(GameObject& canvas, M& menu) {
    auto& box = kit::Stretched("MenuBox", canvas);
    auto& logo = kit::Ui("Logo", box, kit::kTop, kLogo, kLogoSize);
    kit::Picture(logo, "ui/logo.svg");

    kit::PictureButton("GamePress", box, "ui/btn_play.svg", kit::kCentre, {kMainColumnX, kMainRowY}, kPlaySize,
                       kit::Call(menu, &M::GamePress));

    // The letters card: the way into the alphabet.
    auto& intro = kit::TileButton("IntroPress", box, kit::kOrange, kit::kCentre, {-kMainColumnX, kMainRowY},
                                  kLettersCardSize, kit::Call(menu, &M::IntroPress));
    kit::LabelIn(intro.gameObject(), "Label", "A B C", 110, kit::kWhite);

    kit::PictureButton("OptionsPress", box, "ui/music_on.svg", kit::kBottomLeft, {kCornerInset, kCornerInset}, kCornerButtonSize,
                       kit::Call(menu, &M::OptionsPress));
    kit::PictureButton("CreditsPress", box, "ui/star_on.svg", kit::kBottomRight, {-kCornerInset, kCornerInset}, kCornerButtonSize,
                       kit::Call(menu, &M::CreditsPress));
    menu_privacy::BuildPrivacyButton(box, menu);
    parent_corner_scene::BuildMenuButtons(box, menu);
    box.SetActive(false);
    return box;
}

// One of the two choices of the options: a coloured tile with a picture on it that shows the
// choice's state. Returns the picture, for the component that switches it.
GameObject& ChoicePicture(GameObject& box, const std::string& handler, float x, Vector2 tileSize, engine::Color tile,
                          const std::string& pictureName, Vector2 pictureSize, const std::string& picture,
                          std::function<void()> onClick) {
    auto& button = kit::TileButton(handler, box, tile, kit::kCentre, {x, kOptionsRowY}, tileSize, std::move(onClick));
    auto& shown = kit::Ui(pictureName, button.gameObject(), kit::kCentre, {}, pictureSize);
    kit::Picture(shown, picture);
    return shown;
}

struct OptionsView {
    GameObject& box;
    ChangeSprite& flag;
    ChangeSpeaker& speaker;
    engine::Text& flagCaption;
    engine::Text& musicCaption;
};

// A caption under a switch of the options, for the parent.
engine::Text& OptionCaption(GameObject& box, const std::string& name, float x) {
    return kit::Label(kit::Ui(name, box, kit::kCentre, {x, kCaptionY}, kCaptionSize), "", 44, kit::kInk);
}

// The options: the voice language's flag and the music switch.
OptionsView BuildOptionsBox(GameObject& canvas, M& menu) {
    auto [options, box] = kit::Panel("OptionsBox", canvas, kOptionsSize, true);

    auto& flagSwitch = ChoicePicture(box, "FlagPress", -kChoiceX, kFlagButtonSize, kit::kBlue, "OptionsChangeFlag",
                                     kFlagSize, "ui/flag_id.svg", kit::Call(menu, &M::FlagPress))
                           .AddComponent<ChangeSprite>();
    flagSwitch.indoSprite = engine::LoadSprite("ui/flag_id.svg");
    flagSwitch.engSprite = engine::LoadSprite("ui/flag_en.svg");

    auto& speakerSwitch = ChoicePicture(box, "MusicButton", kChoiceX, kMusicButtonSize, kit::kGreen,
                                        "OptionsChangeSpeaker", kSpeakerSize, "ui/music_on.svg",
                                        kit::Call(menu, &M::MusicButton))
                              .AddComponent<ChangeSpeaker>();
    speakerSwitch.onSprite = engine::LoadSprite("ui/music_on.svg");
    speakerSwitch.offSprite = engine::LoadSprite("ui/music_off.svg");

    kit::PictureButton("CloseButton", box, "ui/btn_close.svg", kit::kTopRight, kClose, kCloseSize,
                       kit::Call(menu, &M::CloseButton));
    engine::Text& flagCaption = OptionCaption(box, "FlagCaption", -kChoiceX);
    engine::Text& musicCaption = OptionCaption(box, "MusicCaption", kChoiceX);
    options.SetActive(false);
    return {options, flagSwitch, speakerSwitch, flagCaption, musicCaption};
}

struct ExitView {
    GameObject& box;
    engine::Text& question;
    engine::Text& yes;
    engine::Text& no;
};

// The question before leaving the app; its words are the controller's.
ExitView BuildExitBox(GameObject& canvas, M& menu) {
    auto [exit, box] = kit::Panel("ExitBox", canvas, kExitSize, true);
    auto& question = kit::Ui("exitText", box, kit::kTop, {0, -kQuestionY}, kQuestionSize);
    auto& questionText = kit::Label(question, "", 76);

    auto& yes = kit::PictureButton("ExitYes", box, "ui/btn_yes.svg", kit::kBottom, {-kAnswerX, kExitAnswerY}, kExitAnswerSize,
                                   kit::Call(menu, &M::ExitYes));
    auto& yesLabel = kit::Ui("yesText", yes.gameObject(), kit::kBottom, kAnswerLabel, kAnswerLabelSize);
    auto& yesText = kit::Label(yesLabel, "", 60);
    auto& no = kit::PictureButton("ExitNo", box, "ui/btn_no.svg", kit::kBottom, {kAnswerX, kExitAnswerY}, kExitAnswerSize,
                                  kit::Call(menu, &M::ExitNo));
    auto& noLabel = kit::Ui("noText", no.gameObject(), kit::kBottom, kAnswerLabel, kAnswerLabelSize);
    auto& noText = kit::Label(noLabel, "", 60);
    exit.SetActive(false);
    return {exit, questionText, yesText, noText};
}

// The first choice of language, by flag.
GameObject& BuildFirstBox(GameObject& canvas, M& menu) {
    auto [first, box] = kit::Panel("FirstBox", canvas, kQuestionBoxSize, true);
    kit::PictureButton("FirstFlagPress1", box, "ui/flag_id.svg", kit::kCentre, {-kChoiceX, 0}, kFirstFlagSize,
                       kit::Call(menu, &M::FirstFlagPress, 1));
    kit::PictureButton("FirstFlagPress2", box, "ui/flag_en.svg", kit::kCentre, {kChoiceX, 0}, kFirstFlagSize,
                       kit::Call(menu, &M::FirstFlagPress, 2));
    // Shown by no code path; kept for a scene that wants a first choice of language.
    first.SetActive(false);
    return first;
}

// Words for the grown-up who agrees; the child never needs to read them.
GameObject& BuildConsent(GameObject& canvas, M& menu) {
    auto [consent, box] = kit::Panel("GDPR", canvas, kConsentSize, true);
    auto& title = kit::Ui("Title", box, kit::kTop, kConsentTitle, kConsentTitleSize);
    kit::Label(title, "Untuk Orang Tua", 64, kit::kBlue);
    auto& body = kit::Ui("Body", box, kit::kTop, kConsentBody, kConsentBodySize);
    kit::Label(body, "Aplikasi ini tidak meminta data pribadi anak.\nTekan setuju untuk mulai bermain.", 44);
    auto& link = kit::TileButton("LinkBtn", box, kit::kPurple, kit::kBottom, kConsentLink, kConsentLinkSize,
                                 kit::Call(menu, &M::LinkBtn));
    kit::LabelIn(link.gameObject(), "Label", "Kebijakan Privasi", 44, kit::kWhite);
    kit::PictureButton("AgreeBtn", box, "ui/btn_yes.svg", kit::kBottom, {-kConsentAnswerX, kConsentAnswerY}, kAnswerSize,
                       kit::Call(menu, &M::AgreeBtn));
    kit::PictureButton("DisagreeBtn", box, "ui/btn_no.svg", kit::kBottom, {kConsentAnswerX, kConsentAnswerY}, kAnswerSize,
                       kit::Call(menu, &M::DisagreeBtn));
    // Shown until agreed once.
    consent.SetActive(!engine::PlayerPrefs::HasKey("GDPR"));
    return consent;
}

// The question before the privacy page opens in the browser.
GameObject& BuildOpenLink(GameObject& canvas, M& menu) {
    auto [ask, box] = kit::Panel("OpenLink", canvas, kQuestionBoxSize, true);
    auto& question = kit::Ui("Question", box, kit::kTop, {0, -kQuestionY}, kQuestionSize);
    kit::Label(question, "Buka halaman kebijakan privasi?", 56);
    kit::PictureButton("yesLinkBtn", box, "ui/btn_yes.svg", kit::kBottom, {-kAnswerX, kLinkAnswerY}, kAnswerSize,
                       kit::Call(menu, &M::yesLinkBtn));
    kit::PictureButton("noLinkBtn", box, "ui/btn_no.svg", kit::kBottom, {kAnswerX, kLinkAnswerY}, kAnswerSize,
                       kit::Call(menu, &M::noLinkBtn));
    ask.SetActive(false);
    return ask;
}

// A line for the parent along the top edge of the menu while progress cannot be saved, above the
// logo and clear of every button; it takes no taps.
void BuildSaveNotice(GameObject& canvas) {
    auto& notice = kit::Ui("SaveNotice", canvas, kit::kTop, {0, -34}, {1040, 60});
    kit::Picture(notice, "ui/panel.svg", engine::Color{1, 1, 1, 0.85f}).preserveAspect = false;
    auto& watch = canvas.AddComponent<SaveNotice>();
    watch.notice = notice;
    watch.words = kit::LabelIn(notice, "Words", "", 30, kit::kInk);
    notice.SetActive(false);
}

// A balloon kept in the top-right corner of the world view whatever the screen's shape; it pops
// when pressed and comes back.
void BuildCornerBalloon() {
    auto* cameraObject = GameObject::Find("Main Camera");
    if (!cameraObject) return;
    cameraObject->SetActive(false);
    auto& handler = cameraObject->AddComponent<CameraViewportHandler>();
    handler.UnitsSize = 10;
    handler.constraint = CameraViewportHandler::Constraint::Portrait;
    cameraObject->SetActive(true);

    auto& balloon = GameObject::Create("CornerBalloon");
    auto& sprite = balloon.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::LoadSprite("ui/balloon_red.svg");
    sprite.sortingOrder = 5;
    balloon.transform().localScale = {0.55f, 0.55f, 1};
    auto& anchor = balloon.AddComponent<AnchorObject>();
    anchor.anchorType = AnchorObject::AnchorType::TopRight;
    anchor.anchorOffset = {-0.8f, -1.3f, 0};
    balloon.AddComponent<CornerBalloon>();
}

}  // namespace

void BuildMenuScene(engine::Scene&) {
    auto& canvas = kit::Screen("ui/bg_menu.svg", kit::kCream);
    auto& controller = GameObject::Create("MenuController");
    controller.SetActive(false);
    auto& menu = controller.AddComponent<MenuController>();
    menu.privacyUrl = app::Setting("privacy.url");

    menu.MenuBox = BuildMenuBox(canvas, menu);
    // The boxes lie over the corner decoration too.
    auto& dialogs = kit::OverlayCanvas("DialogCanvas", 10);
    const OptionsView options = BuildOptionsBox(dialogs, menu);
    menu.OptionsBox = options.box;
    menu.OptionsChangeFlag = options.flag;
    menu.OptionsChangeSpeaker = options.speaker;
    menu.flagCaption = options.flagCaption;
    menu.musicCaption = options.musicCaption;
    menu.FirstBox = BuildFirstBox(dialogs, menu);
    menu.GDPR = BuildConsent(dialogs, menu);
    menu.OpenLink = BuildOpenLink(dialogs, menu);
    parent_corner_scene::BuildProfileBox(dialogs, menu);
    // Under the privacy page and the gate, which open over it.
    parent_corner_scene::BuildParentCorner(dialogs, menu);
    menu_privacy::BuildPrivacyPage(dialogs, menu);
    const ExitView exit = BuildExitBox(dialogs, menu);
    menu.ExitBox = exit.box;
    menu.exitText = exit.question;
    menu.yesText = exit.yes;
    menu.noText = exit.no;
    BuildCornerBalloon();
    BuildSaveNotice(canvas);
    controller.SetActive(true);
}
