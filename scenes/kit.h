// kit: the screen, the widgets, the anchors and the colours every scene builder uses.
#pragma once
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The few widget helpers the scene builders share. Sizes and positions are canvas units of the
// 1920 x 1080 reference; anchors keep an element on its edge of the screen for any shape.
namespace kit {

// Anchor points of the parent's rectangle.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// Bright flat colours of the app.
inline constexpr engine::Color kInk{0.18f, 0.14f, 0.24f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kRed{0.93f, 0.27f, 0.27f, 1};
inline constexpr engine::Color kBlue{0.20f, 0.47f, 0.93f, 1};
inline constexpr engine::Color kGreen{0.26f, 0.72f, 0.36f, 1};
inline constexpr engine::Color kOrange{1.0f, 0.62f, 0.16f, 1};
inline constexpr engine::Color kPurple{0.58f, 0.36f, 0.86f, 1};
inline constexpr engine::Color kYellow{1.0f, 0.84f, 0.20f, 1};
inline constexpr engine::Color kDim{0.05f, 0.05f, 0.15f, 0.55f};
// A page dot of a page not shown: the grey dot, faded (the album's pointers and the credits' dots).
inline constexpr engine::Color kPageDotFaded{1, 1, 1, 0.3f};
// A picture tinted with it becomes its dark shadow.
inline constexpr engine::Color kShadow{0.09f, 0.07f, 0.16f, 0.9f};
// A lighter shadow, for a small picture of the shadow game on its card.
inline constexpr engine::Color kCardShadow{0.15f, 0.12f, 0.25f, 0.75f};
// Dark tiles that white and red letters both stand out on.
inline constexpr engine::Color kNight{0.16f, 0.22f, 0.52f, 1};
inline constexpr engine::Color kPlum{0.30f, 0.16f, 0.46f, 1};
// Counters of right and wrong answers, darker than the bright colours so they read on a sky.
inline constexpr engine::Color kRightInk{0.1f, 0.5f, 0.2f, 1};
inline constexpr engine::Color kWrongInk{0.75f, 0.2f, 0.15f, 1};
// A soft shadow on the ground, a pane of glass, and nothing at all (an invisible hit area).
inline constexpr engine::Color kGroundShadow{0.2f, 0.3f, 0.45f, 0.35f};
inline constexpr engine::Color kGlass{1, 1, 1, 0.35f};
inline constexpr engine::Color kClear{1, 1, 1, 0};
// White that lets a little of the background through (a strip over the picture).
inline constexpr engine::Color kMilk{1, 1, 1, 0.85f};
// Pale colours behind the backgrounds (what shows at the edges while a picture loads).
inline constexpr engine::Color kCream = engine::Color::FromBytes(255, 248, 225);
inline constexpr engine::Color kSky = engine::Color::FromBytes(225, 245, 255);
inline constexpr engine::Color kBlush = engine::Color::FromBytes(255, 240, 245);
inline constexpr engine::Color kMist = engine::Color::FromBytes(236, 240, 245);
inline constexpr engine::Color kDaySky{0.66f, 0.86f, 1, 1};

// The smallest side of anything a child taps.
inline constexpr float kMinTouch = 120;

// How the background picture meets the screen.
enum class Fit {
    Stretch,  // fills the screen, squeezed to its shape
    Cover,    // keeps its shape and covers the screen, cut at the sides (tablets) or at the top
              // and bottom (long phones)
};

// The application object, the fader, the main camera and a canvas with a full-screen background
// picture: what every screen starts with. Returns the canvas.
engine::GameObject& Screen(const std::string& background, engine::Color cameraColour, Fit fit = Fit::Cover);

// The main camera and the canvas with its background (none for an empty name), without the
// application object: for a screen that makes its persistent objects itself (the splash) or needs
// none (the gallery). Returns the canvas.
engine::GameObject& CameraAndCanvas(const std::string& background, engine::Color cameraColour, Fit fit = Fit::Cover);

// Another full-screen canvas drawn over the first (dialogs above world-space decorations).
engine::GameObject& OverlayCanvas(const std::string& name, int sortingOrder);

// A UI element placed from an anchor point of its parent.
engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size);
// A UI element filling its parent.
engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent);

engine::Image& Picture(engine::GameObject& go, const std::string& key, engine::Color colour = kWhite,
                       bool takesHits = false);
engine::Text& Label(engine::GameObject& go, const std::string& text, int size, engine::Color colour = kInk,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A child label filling the element.
engine::Text& LabelIn(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                      engine::Color colour = kInk);

// A box of a dialog: `root` carries the name (a soft full-screen dimming layer that takes stray taps,
// when `dims`), `panel` is the rounded panel the contents go on.
struct Box {
    engine::GameObject& root;
    engine::GameObject& panel;
};
Box Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size, bool dims,
          engine::Vector2 position = {});

// A pressable picture named after its handler; at least kMinTouch on each side.
engine::Button& PictureButton(const std::string& name, engine::GameObject& parent, const std::string& picture,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              std::function<void()> onClick);

// A coloured button back (the tinted tile every screen's coloured buttons share), stretched to its
// size; its label or picture goes on as a child.
engine::Button& TileButton(const std::string& name, engine::GameObject& parent, engine::Color colour,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           std::function<void()> onClick);

// A click handler that calls a controller's method while the controller lives.
template <typename T>
std::function<void()> Call(T& controller, void (T::*handler)()) {
    return [ref = engine::Ref<T>(controller), handler] {
        if (ref) (ref.get()->*handler)();
    };
}
template <typename T, typename A>
std::function<void()> Call(T& controller, void (T::*handler)(A), A arg) {
    return [ref = engine::Ref<T>(controller), handler, arg] {
        if (ref) (ref.get()->*handler)(arg);
    };
}

}  // namespace kit
