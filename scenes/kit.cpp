// The widget kit of the scene builders.
#include "scenes/kit.h"

#include "engine/core/template.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/fader_template.h"
#include "scenes/root_template.h"

namespace kit {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Instantiates the root and then the fader before the screen's own camera and canvas exist; the
// canvas returned is the one CameraAndCanvas makes.
GameObject& Screen(const std::string& background, engine::Color cameraColour, Fit fit) {
    engine::Instantiate(RootTemplate());
    engine::Instantiate(FaderTemplate());
    return CameraAndCanvas(background, cameraColour, fit);
}

GameObject& CameraAndCanvas(const std::string& background, engine::Color cameraColour, Fit fit) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<engine::Camera>().backgroundColor = cameraColour;

    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    // Without a background the canvas stays empty, the camera's colour is what shows behind the
    // widgets, and `fit` has no effect.
    if (background.empty()) return canvas;
    // Filling the canvas rectangle follows the screen's shape, also when a window is resized.
    auto& picture = Picture(Stretched("Background", canvas), background);
    // Picture() turns preserveAspect on, so it has to be cleared after that call; cropToFill alone
    // then tells Cover (true) from Stretch (false).
    picture.preserveAspect = false;
    picture.cropToFill = fit == Fit::Cover;
    return canvas;
}

GameObject& OverlayCanvas(const std::string& name, int sortingOrder) {
    auto& canvas = GameObject::Create(name);
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

// Both anchors are the same point, so sizeDelta is the element's whole size, not a difference from
// the parent's. Positions count from that point with y upwards: {120, -120} from kTopLeft is 120
// right of the corner and 120 below it.
GameObject& Ui(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& go = GameObject::Create(name, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return go;
}

// The element follows its parent's size. A caller can inset it afterwards with a negative
// sizeDelta: -36 on both axes leaves a band of 18 on each side.
GameObject& Stretched(const std::string& name, GameObject& parent) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.AddComponent<RectTransform>().Stretch();
    return go;
}

engine::Image& Picture(GameObject& go, const std::string& key, engine::Color colour, bool takesHits) {
    auto& image = go.AddComponent<engine::Image>();
    // An empty key leaves the sprite unset, for a plain layer of colour or a picture that is
    // assigned later.
    if (!key.empty()) image.sprite = engine::LoadSprite(key);
    image.color = colour;
    image.raycastTarget = takesHits;
    image.preserveAspect = true;
    return image;
}

engine::Text& Label(GameObject& go, const std::string& text, int size, engine::Color colour,
                    engine::TextAnchor alignment) {
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    t.alignment = alignment;
    // Text takes no hits, so a tap on a button's label lands on the button's own picture.
    t.raycastTarget = false;
    return t;
}

engine::Text& LabelIn(GameObject& parent, const std::string& name, const std::string& text, int size,
                      engine::Color colour) {
    return Label(Stretched(name, parent), text, size, colour);
}

Box Panel(const std::string& name, GameObject& parent, Vector2 size, bool dims, Vector2 position) {
    GameObject* holder = &parent;
    if (dims) {
        auto& layer = Stretched(name, parent);
        // The dimming layer takes the taps that miss the panel, so nothing behind it reacts.
        Picture(layer, "", kDim, true);
        holder = &layer;
    }
    // With a dimming layer the layer has already taken `name`, so showing or hiding that object
    // covers the panel too. Without one, the panel carries the name and both members of the Box
    // refer to it.
    auto& panel = Ui(dims ? "Panel" : name, *holder, kCentre, position, size);
    Picture(panel, "ui/panel.svg", kWhite, true).preserveAspect = false;
    return {dims ? *holder : panel, panel};
}

engine::Button& PictureButton(const std::string& name, GameObject& parent, const std::string& picture, Vector2 anchor,
                              Vector2 position, Vector2 size, std::function<void()> onClick) {
    // Each side is raised on its own: 180 x 90 becomes 180 x 120, so a small button can cover more
    // room than its caller asked for.
    size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
    auto& go = Ui(name, parent, anchor, position, size);
    Picture(go, picture, kWhite, true);
    auto& button = go.AddComponent<engine::Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

engine::Button& TileButton(const std::string& name, GameObject& parent, engine::Color colour, Vector2 anchor, Vector2 position,
                           Vector2 size, std::function<void()> onClick) {
    auto& button = PictureButton(name, parent, "ui/tile.svg", anchor, position, size, std::move(onClick));
    // PictureButton always adds an Image, so the pointer is not null here.
    auto* image = button.GetComponent<engine::Image>();
    image->preserveAspect = false;
    image->color = colour;
    return button;
}

}  // namespace kit
