// The tracing screens: one letter in the middle to trace stroke by stroke, pencils on the left,
// the timer and star bar on top, speak, reset, album, previous and next on the right, and the
// completion dialog with its stars. One builder serves the capitals and the small letters.
#include <memory>
#include <string>

#include "core/back_layer.h"
#include "core/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/asset_provider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menus/letter_menus.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/letter_catalogue.h"
#include "tracing/area.h"
#include "tracing/audio_sources.h"
#include "tracing/colors.h"
#include "tracing/dialog.h"
#include "tracing/game_manager.h"
#include "tracing/letter_library.h"
#include "tracing/pencil.h"
#include "tracing/progress.h"
#include "tracing/singleton_manager.h"
#include "tracing/stars_effect.h"
#include "tracing/timer.h"
#include "tracing/tracing_set.h"
#include "tracing/ui_events.h"
#include "tracing/win_dialog.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using kit::kCentre;
using kit::kRight;
using kit::kTop;
using kit::kTopLeft;

// Canvas units of the 1920 x 1080 reference. Every control a child presses is at least 165 units
// across (10 mm on a phone) and 20 from its neighbours.
constexpr Vector2 kLetterCentre{-20, -58};  // the middle of the room below the top bar, between the sides
// The pencils stand in two columns of three on the left, under the back button; each takes
// presses on a whole cell and draws its picture a little smaller, rising when selected. On a 4:3
// tablet they grow into the extra height.
constexpr Vector2 kPencilCell{165, 250}, kTabletPencilCell{165, 300};
constexpr float kPencilLeft = 106.5f, kPencilColumnStep = 190;
constexpr float kPencilTop = -330, kTabletPencilTop = -360, kPencilRowStep = 270, kTabletPencilRowStep = 320;
constexpr Vector2 kPencilPicture{96, 226}, kTabletPencilPicture{114, 268};
constexpr float kPencilRise = 14;
constexpr float kRightX = -125, kRightStep = 195, kButton = 170;
constexpr float kBarY = -62;
// The completion dialog stands over the pencils, beside the letter, so the whole letter stays in sight.
constexpr Vector2 kDialogCentre{201, -615};  // from the top left, over the pencils on every shape
constexpr Vector2 kDialogSize{370, 820}, kTabletDialogSize{370, 950};
constexpr float kAreaDim = 0.3f;  // the backdrop's alpha: the traced letter still shows through

struct SetInfo {
    const char* letters;    // the content file
    const char* scene;      // this screen
    const char* album;      // the album it belongs to
};

struct PencilColour {
    const char* name;
    const char* picture;
    Color value;
};
const PencilColour kPencils[] = {
    {"PencilRed", "ui/pencil_red.svg", kit::kRed},          {"PencilOrange", "ui/pencil_orange.svg", kit::kOrange},
    {"PencilYellow", "ui/pencil_yellow.svg", kit::kYellow}, {"PencilGreen", "ui/pencil_green.svg", kit::kGreen},
    {"PencilBlue", "ui/pencil_blue.svg", kit::kBlue},       {"PencilPurple", "ui/pencil_purple.svg", kit::kPurple},
};

// A machine whose one parameter is a trigger and a bool at once: firing it plays `on`, setting it
// false goes back to `off`.
std::shared_ptr<AnimatorController> Switch(const std::string& parameter, AnimationClip off, AnimationClip on) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Off", std::move(off));
    c->AddState("On", std::move(on));
    c->AddBool(parameter);
    c->AddTransition("Off", "On").When(parameter);
    c->AddTransition("On", "Off").When(parameter, false);
    return c;
}

// The colour with nothing left of it: where a burst's sparks end.
constexpr Color Faded(Color c) { return {c.r, c.g, c.b, 0}; }

AnimationClip Pulse(float grow) {
    AnimationClip clip;
    clip.loop = true;
    clip.Scale("", {{0, {1, 1, 1}}, {0.4f, {grow, grow, 1}}, {0.8f, {1, 1, 1}}});
    return clip;
}

AnimationClip Still() {
    AnimationClip clip;
    clip.Scale("", {{0, {1, 1, 1}}});
    return clip;
}

engine::Template AudioSourcesTemplate() {
    return {"AudioSources", [](GameObject& go) {
                go.AddComponent<engine::AudioSource>();  // channel 0: unused
                go.AddComponent<engine::AudioSource>();  // channel 1: speech and effects
                go.AddComponent<AudioSources>().bubbleSFX = engine::LoadClip("sfx/bubble.wav");
            }};
}

engine::Template StarBurstTemplate() {
    return {"StarBurst", [](GameObject& go) {
                auto& burst = go.AddComponent<engine::ParticleSystem>();
                burst.burstCount = 14;
                burst.startLifetime = 0.7f;
                burst.startSpeedMin = 1.5f;
                burst.startSpeedMax = 3.5f;
                burst.startSize = 0.28f;
                burst.startColor = kit::kYellow;
                burst.endColor = Faded(kit::kOrange);
                burst.sprite = engine::LoadSprite("ui/star_on.svg");
                burst.sortingOrder = 60;
                engine::Destroy(go, 1.5f);
            }};
}

// Six pencils in two columns on the left, tips up.
std::vector<Pencil*> BuildPencils(GameObject& hud) {
    std::vector<Pencil*> pencils;
    for (std::size_t i = 0; i < std::size(kPencils); ++i) {
        const Vector2 at{kPencilLeft + kPencilColumnStep * static_cast<float>(i % 2),
                         kit::ByShape(kPencilTop, kTabletPencilTop) -
                             kit::ByShape(kPencilRowStep, kTabletPencilRowStep) * static_cast<float>(i / 2)};
        auto& go = kit::Ui(kPencils[i].name, hud, kTopLeft, at, kit::ByShape(kPencilCell, kTabletPencilCell));
        kit::Picture(go, "", kit::kClear, true);  // the cell takes the press
        auto& picture = kit::Ui("Picture", go, kCentre, {0, -kPencilRise / 2},
                                kit::ByShape(kPencilPicture, kTabletPencilPicture));
        kit::Picture(picture, kPencils[i].picture, kit::kWhite);
        go.AddComponent<engine::Button>();
        auto& pencil = go.AddComponent<Pencil>();
        pencil.value = kPencils[i].value;
        AnimationClip out;
        out.loop = true;
        out.Anchored("Picture", {{0, {0, kPencilRise * 0.6f}}, {0.5f, {0, kPencilRise}}, {1.0f, {0, kPencilRise * 0.6f}}});
        AnimationClip home;
        home.Anchored("Picture", {{0, {0, -kPencilRise / 2}}});
        go.AddComponent<engine::Animator>().controller = Switch("RunScale", std::move(home), std::move(out));
        pencils.push_back(&pencil);
    }
    return pencils;
}

struct TopBar {
    engine::Text* order;
    Timer* timer;
};

// The position label, the clock and the bar that empties over three star periods.
TopBar BuildTopBar(GameObject& hud) {
    auto& order = kit::Label(kit::Ui("shapeOrder", hud, kTopLeft, {330, kBarY}, {240, 96}), "", 64);
    auto& time = kit::Ui("Time", hud, kTop, {-440, kBarY}, {160, 88});
    kit::Label(time, "0", 60);
    auto& timer = time.AddComponent<Timer>();

    auto& bar = kit::Ui("Progress", hud, kTop, {0, kBarY}, {620, 64});
    kit::Picture(bar, "ui/progress_bar_bg.svg").preserveAspect = false;
    auto& fill = kit::Ui("progressImage", bar, kCentre, {}, {600, 48});
    auto& image = kit::Picture(fill, "ui/progress_bar_fill.svg", Colors::greenColor);
    image.preserveAspect = false;
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.fillOrigin = engine::Image::OriginHorizontalLeft;
    auto& progress = bar.AddComponent<Progress>();
    progress.progressImage = image;
    progress.starOn = engine::LoadSprite("ui/star_on.svg");
    progress.starOff = engine::LoadSprite("ui/star_off.svg");
    for (int i = 0; i < 3; ++i) {
        auto& star = kit::Ui("levelStars" + std::to_string(i), hud, kTop, {390.0f + 88 * i, kBarY}, {82, 82});
        progress.levelStars.emplace_back(kit::Picture(star, "ui/star_on.svg"));
    }
    timer.progress = progress;
    return {&order, &timer};
}

// Speak, reset, album, previous and next down the right side; back in the top left corner.
void BuildButtons(GameObject& hud, UIEvents& events) {
    const Vector2 size{kButton, kButton};
    kit::PictureButton("SpeechClickEvent", hud, "ui/btn_speaker.svg", kRight, {kRightX, 330}, size,
                       kit::Call(events, &UIEvents::SpeechClickEvent));
    kit::PictureButton("ResetShape", hud, "ui/btn_reset.svg", kRight, {kRightX, 330 - kRightStep}, size,
                       kit::Call(events, &UIEvents::ResetShape));
    auto& album = kit::PictureButton("LoadAlbumScene", hud, "ui/panel.svg", kRight, {kRightX, 330 - 2 * kRightStep},
                                     size, kit::Call(events, &UIEvents::LoadAlbumScene));
    album.GetComponent<engine::Image>()->color = kit::kBlue;
    kit::Picture(kit::Ui("Star", album.gameObject(), kCentre, {}, {116, 116}), "ui/star_on.svg");
    kit::PictureButton("PreviousClickEvent", hud, "ui/btn_prev.svg", kRight, {kRightX - 205, -400}, size,
                       kit::Call(events, &UIEvents::PreviousClickEvent));
    auto& next = kit::PictureButton("NextButton", hud, "ui/btn_next.svg", kRight, {kRightX, -400}, {180, 180},
                                    kit::Call(events, &UIEvents::NextClickEvent));
    next.gameObject().AddComponent<engine::Animator>().controller = Switch("Select", Still(), Pulse(1.2f));

    auto& back = kit::PictureButton("MenulisHurufMenu", hud, "ui/btn_back.svg", kTopLeft, {110, -100}, size, {});
    auto& menu = back.gameObject().AddComponent<MenulisHurufMenu>();
    back.onClick.AddListener(kit::Call<LetterMenu>(menu, &LetterMenu::BackPress));
}

// A dimming layer behind the completion dialog.
void BuildArea(GameObject& layer) {
    auto& area = kit::Stretched("Area", layer);
    auto& dim = kit::Stretched("Dim", area);
    kit::Picture(dim, "", kit::kDim, true);
    dim.SetActive(false);
    AnimationClip hidden, shown;
    hidden.Active("Dim", {{0, 0}});
    shown.Active("Dim", {{0, 1}}).Alpha("Dim", {{0, 0}, {0.3f, kAreaDim}});
    area.AddComponent<engine::Animator>().controller = Switch("Running", std::move(hidden), std::move(shown));
    area.AddComponent<Area>();
}

// One star of the dialog: an empty slot, and the lit star that pops out of it.
void BuildDialogStar(GameObject& row, const std::string& name, float x, float y, float size) {
    auto& slot = kit::Ui(name, row, kCentre, {x, y}, {size, size});
    kit::Picture(slot, "ui/star_off.svg");
    auto& on = kit::Ui("On", slot, kCentre, {}, {size, size});
    kit::Picture(on, "ui/star_on.svg");
    on.transform().localScale = {0, 0, 1};
    AnimationClip off, lit;
    off.Scale("On", {{0, {0, 0, 1}}});
    lit.Scale("On", {{0, {0, 0, 1}}, {0.22f, {1.3f, 1.3f, 1}}, {0.36f, {1, 1, 1}}}).AddEvent(0.2f, "CreateStarsEffect");
    slot.AddComponent<engine::Animator>().controller = Switch("Running", std::move(off), std::move(lit));
    slot.AddComponent<StarsEffect>().starsEffectTemplate = StarBurstTemplate();
}

// The completion dialog: its panel, title and stars are its direct children, shown together.
WinDialog& BuildWinDialog(GameObject& layer) {
    auto& dialog = kit::Stretched("WinDialog", layer);
    // On a tablet the panel reaches down as far as the pencils do.
    const Vector2 size = kit::ByShape(kDialogSize, kTabletDialogSize);
    const Vector2 centre = kDialogCentre - Vector2{0, (size.y - kDialogSize.y) / 2};
    auto& panel = kit::Ui("Panel", dialog, kTopLeft, centre, size);
    kit::Picture(panel, "ui/panel.svg").preserveAspect = false;
    auto& level = kit::Ui("Level", dialog, kTopLeft, kDialogCentre + Vector2{0, 330}, {330, 110});
    kit::Label(level, "", 56);
    // The stars one above the other, the middle one the biggest.
    auto& stars = kit::Ui("Stars", dialog, kTopLeft, centre + Vector2{0, -60}, {330, 640});
    BuildDialogStar(stars, "FirstStarFading", 0, 210, 175);
    BuildDialogStar(stars, "SecondStarFading", 0, -5, 215);
    BuildDialogStar(stars, "ThirdStarFading", 0, -220, 175);
    AnimationClip closed, open;
    const std::vector<engine::Keyframe> pop{{0, 0.2f}, {0.25f, 1.06f}, {0.35f, 1}};
    for (const char* part : {"Panel", "Level", "Stars"}) {
        closed.Active(part, {{0, 0}});
        open.Active(part, {{0, 1}})
            .Track(part, engine::AnimatedProperty::ScaleX, pop)
            .Track(part, engine::AnimatedProperty::ScaleY, pop);
    }
    open.AddEvent(0.35f, "FadeStars");
    for (GameObject* part : {&panel, &level, &stars}) part->SetActive(false);
    dialog.AddComponent<engine::Animator>().controller = Switch("Running", std::move(closed), std::move(open));
    auto& win = dialog.AddComponent<WinDialog>();
    win.starSoundEffect = engine::LoadClip("sfx/star.wav");
    return win;
}

struct ResetBox {
    engine::Text* yes;
    engine::Text* no;
};

// The question before a letter in progress is wiped: the message, and yes and no.
ResetBox BuildResetConfirmDialog(GameObject& layer, UIEvents& events) {
    auto& dialog = kit::Stretched("ResetConfirmDialog", layer);
    auto [box, panel] = kit::Panel("Box", dialog, {900, 520}, true);
    auto& message = kit::Ui("Message", dialog, kCentre, {0, 120}, {840, 120});
    message.tag = "Message";
    kit::Label(message, "", 70);
    engine::Ref<UIEvents> handler(events);
    // A plain reference for the lambda: clang 14 cannot capture structured bindings.
    auto& panelArea = panel;
    auto answer = [&](const char* name, const char* picture, float x) -> engine::Text& {
        auto& button = kit::PictureButton(name, panelArea, picture, kit::kBottom, {x, 200}, {180, 180}, {});
        engine::Ref<GameObject> self(button.gameObject());
        button.onClick.AddListener([handler, self] {
            if (handler && self) handler->ResetConfirmDialogEvent(self.get());
        });
        return kit::Label(kit::Ui("Caption", button.gameObject(), kit::kBottom, {0, -40}, {260, 70}), "", 52);
    };
    engine::Text& yes = answer("YesButton", "ui/btn_yes.svg", -190);
    engine::Text& no = answer("NoButton", "ui/btn_no.svg", 190);
    box.SetActive(false);
    message.SetActive(false);
    auto c = std::make_shared<AnimatorController>();
    AnimationClip hidden, shown;
    hidden.Active("Box", {{0, 0}}).Active("Message", {{0, 0}});
    shown.Active("Box", {{0, 1}}).Active("Message", {{0, 1}}).Scale("Box/Panel", {{0, {0.3f, 0.3f, 1}}, {0.2f, {1, 1, 1}}});
    c->AddState("Hidden", std::move(hidden));
    c->AddState("Shown", std::move(shown));
    c->AddBool("On");
    c->AddBool("Off");
    c->AddTransition("Hidden", "Shown").When("On");
    c->AddTransition("Shown", "Hidden").When("Off");
    dialog.AddComponent<engine::Animator>().controller = c;
    auto& question = dialog.AddComponent<Dialog>();
    // The back key answers the question "no" (the caption's parent is the button).
    app::JoinBackKey(
        dialog, [handler, noButton = engine::Ref<GameObject>(&no.gameObject().transform().parent()->gameObject())] {
            if (handler && noButton) handler->ResetConfirmDialogEvent(noButton.get());
        },
        [seen = engine::Ref<Dialog>(question)] { return seen && seen->visible; });
    return {&yes, &no};
}

engine::ParticleSystem& BuildWinEffect() {
    auto& go = GameObject::Create("WinEffect");
    auto& burst = go.AddComponent<engine::ParticleSystem>();
    burst.burstCount = 60;
    burst.startLifetime = 1.6f;
    burst.startSpeedMin = 2;
    burst.startSpeedMax = 6;
    burst.startSize = 0.35f;
    burst.endSize = 0.1f;
    burst.gravity = 3;
    burst.startColor = kit::kYellow;
    burst.endColor = Faded(kit::kRed);
    burst.sprite = engine::LoadSprite("ui/star_on.svg");
    burst.sortingOrder = 50;
    go.transform().localPosition = {0, 1.5f, 0};
    go.SetActive(false);
    return burst;
}

void BuildTracingScene(const SetInfo& info) {
    auto& canvas = kit::Screen("ui/bg_tracing.svg", kit::kCream);
    const app::LetterSet& set = app::LetterSetFile(info.letters);

    auto& managers = GameObject::Create("SingletonManager").AddComponent<SingletonManager>();
    managers.values = {AudioSourcesTemplate()};
    managers.InitManagers();
    GameObject::Create("TracingSet").AddComponent<TracingSet>().jenis = set.jenis;
    BuildLetterCatalogue(set);

    auto& events = GameObject::Create("UIEvents").AddComponent<UIEvents>();
    events.SelectionName = info.album;
    events.GameName = info.scene;

    auto& letterArea = kit::Ui("shapeParent", canvas, kCentre, kLetterCentre, {0, 0});

    auto& winLayer = kit::OverlayCanvas("WinCanvas", 5);
    BuildArea(winLayer);
    // The dialog stands over the pencils, so above the controls; the dimming stays below them.
    WinDialog& win = BuildWinDialog(kit::OverlayCanvas("WinDialogCanvas", 15));

    auto& hud = kit::OverlayCanvas("HudCanvas", 10);
    std::vector<Pencil*> pencils = BuildPencils(hud);
    TopBar bar = BuildTopBar(hud);
    BuildButtons(hud, events);

    auto& top = kit::OverlayCanvas("DialogCanvas", 20);
    ResetBox reset = BuildResetConfirmDialog(top, events);

    auto& handLayer = kit::OverlayCanvas("HandCanvas", 30);
    auto& hand = kit::Ui("Hand", handLayer, kCentre, {}, {130, 130});
    hand.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.94f};
    kit::Picture(hand, "ui/hand.svg").set_enabled(false);

    auto& game = GameObject::Create("GameManager").AddComponent<GameManager>();
    game.currentPencil = *pencils.front();
    game.shapeOrder = *bar.order;
    game.shapeParent = letterArea;
    game.hand = hand;
    game.winEffect = BuildWinEffect();
    game.timer = *bar.timer;
    game.winDialog = win;
    game.completedSFX = engine::LoadClip("sfx/letter_done.wav");
    game.correctSFX = engine::LoadClip("sfx/stroke_done.wav");
    game.wrongSFX = engine::LoadClip("sfx/stroke_left.wav");
    game.tryAgainSFX = engine::LoadClip("sfx/try_again.wav");
    game.memoryPrompt = engine::LoadClip("voice/tulis_sendiri.wav");
    game.memoryPromptEnglish = engine::LoadClip("voice/tulis_sendiriE.wav");
    game.lockedSFX = engine::LoadClip("sfx/locked.wav");
    game.shapeLabel = "Letter";
    game.uiEvents = events;
    game.resetYes = *reset.yes;
    game.resetNo = *reset.no;
}

}  // namespace

void BuildMenulisHurufBesarScene(engine::Scene&) {
    BuildTracingScene({app::kCapitalLetters, scenes::kMenulisHurufBesar, scenes::kPilihHurufBesar});
}

void BuildMenulisHurufKecilScene(engine::Scene&) {
    BuildTracingScene({app::kSmallLetters, scenes::kMenulisHurufKecil, scenes::kPilihHurufKecil});
}
