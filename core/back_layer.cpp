// BackLayer: which open layer takes the back key, and the screen's share of it.
#include "core/back_layer.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"

bool BackLayer::open() const { return isOpen ? isOpen() : gameObject().activeInHierarchy(); }

void BackLayer::Look() {
    const bool now = open();
    if (now && !wasOpen_) openedFrame_ = engine::Time::frameCount();
    wasOpen_ = now;
}

void BackLayer::OnEnable() {
    wasOpen_ = false;
    Look();
}

void BackLayer::Update() {
    Look();
    app::ScreenBackKeyDown();
}

namespace app {

bool ScreenBackKeyDown() {
    using engine::KeyCode;
    if (!engine::Input::GetKeyDown(KeyCode::Escape)) return false;
    BackLayer* top = nullptr;
    // Ties (opened in the same frame) go to the one made later, which is drawn over the other.
    for (BackLayer* layer : engine::FindObjectsOfType<BackLayer>()) {
        layer->Look();
        if (layer->open() && (!top || layer->openedFrame() >= top->openedFrame())) top = layer;
    }
    // Whoever acts takes the press, so what the step opens does not see it again this frame.
    engine::Input::UseKeyDown(KeyCode::Escape);
    if (!top) return true;
    if (top->onBack) top->onBack();
    return false;
}

BackLayer& JoinBackKey(engine::GameObject& layer, std::function<void()> onBack, std::function<bool()> isOpen) {
    auto& closer = layer.AddComponent<BackLayer>();
    closer.onBack = std::move(onBack);
    closer.isOpen = std::move(isOpen);
    closer.Look();
    return closer;
}

}  // namespace app
