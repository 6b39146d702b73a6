// The fader's and the canvas-fade loader's templates.
#include "scenes/fader_template.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "navigation/scene_fader.h"
#include "navigation/scene_loader2.h"

namespace {

// Over every screen; the ads SDK draws over this.
constexpr int kFaderSortingOrder = 1000;
constexpr int kOverlaySortingOrder = 999;
// A deep night blue rather than black: softer for small eyes.
constexpr engine::Color kFadeColour{0.10f, 0.12f, 0.28f, 1};

std::shared_ptr<const engine::AnimatorController> FadeController() {
    auto c = std::make_shared<engine::AnimatorController>();
    // Fades run on real time, like the fader's own waits; opaque before the load at 1 s, clear
    // before the panel goes at 0.7 s.
    c->unscaledTime = true;
    engine::AnimationClip in;
    in.name = "FadeIn";
    in.GroupAlpha("", {{0, 0}, {0.8f, 1}});
    engine::AnimationClip out;
    out.name = "FadeOut";
    out.GroupAlpha("", {{0, 1}, {0.6f, 0}});
    c->AddState("FadeIn", in);
    c->AddState("FadeOut", out);
    return c;
}

engine::GameObject& FullScreenImage(const std::string& name, engine::Transform& parent, engine::Color colour) {
    auto& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>().Stretch();
    auto& image = go.AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = true;  // nothing below can be pressed while it covers the screen
    return go;
}

void BuildFader(engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::Canvas>().sortingOrder = kFaderSortingOrder;
    auto& panel = FullScreenImage("FadePanel", go.transform(), kFadeColour);
    panel.AddComponent<engine::CanvasGroup>().alpha = 0;
    auto& anim = panel.AddComponent<engine::Animator>();
    anim.controller = FadeController();
    panel.SetActive(false);
    auto& fader = go.AddComponent<SceneFader>();
    fader.fadePanel = panel;
    fader.fadeAnim = anim;
}

void BuildCanvasFade(engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::Canvas>().sortingOrder = kOverlaySortingOrder;
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    FullScreenImage("Overlay", go.transform(), kFadeColour);
    go.AddComponent<SceneLoader2>();
}

}  // namespace

engine::Template FaderTemplate() { return {"SceneFader", BuildFader}; }
engine::Template CanvasFadeTemplate() { return {"SceneLoader2", BuildCanvasFade}; }
