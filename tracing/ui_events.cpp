// Button handlers of the tracing screens.
#include "tracing/ui_events.h"

#include "core/instance_slot.h"
#include "core/root.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "navigation/scene_loader.h"
#include "tracing/data_manager.h"
#include "tracing/dialog.h"
#include "tracing/game_manager.h"
#include "tracing/group.h"
#include "tracing/pencil.h"
#include "tracing/pointer.h"
#include "tracing/scroll_slider.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/table_shape.h"

// Turns button presses into calls on the game manager, the page scroller or the saved data, or
// into scene loads. The chosen letter and the memory flag travel in static values, written before
// the tracing scene is loaded. Shared objects are looked up at each press, so a handler holds no
// pointer to them between presses. Resetting an unfinished letter takes two handlers: one disables
// the game manager and shows the question, the other acts on the answer and enables it again.
UIEvents* UIEvents::instance() { return app::InstanceOf<UIEvents>().get(); }

void UIEvents::Awake() {
    auto& live = app::InstanceOf<UIEvents>();
    // The first object to wake keeps the slot while it lives; a later one leaves it alone.
    if (!live) live = this;
}

void UIEvents::AlbumShapeEvent(TableShape* tableShape) {
    ShapesManager* catalogue = ShapesManager::instance();
    if (!tableShape || !catalogue) return;
    const int id = tableShape->ID;
    // A button whose ID is still the default -1 stops here; with 26 shapes, 0 to 25 pass.
    if (id < 0 || id >= static_cast<int>(catalogue->shapes.size())) return;
    if (catalogue->shapes[static_cast<std::size_t>(id)].isLocked) return;
    ShapesManager::Shape::selectedShapeID() = id;
    // The flag is static, so a true left by MemoryShapeEvent would otherwise carry over to this
    // letter.
    ShapesManager::Shape::memoryLevel() = false;
    StartCoroutine(SceneLoader::LoadSceneAsync(GameName));
}

void UIEvents::MemoryShapeEvent(TableShape* tableShape) {
    ShapesManager* catalogue = ShapesManager::instance();
    if (!tableShape || !catalogue) return;
    const int id = tableShape->ID;
    if (id < 0 || id >= static_cast<int>(catalogue->shapes.size())) return;
    // Only a letter traced with three stars is written from memory.
    if (!DataManager::IsMemoryLevelOpen(id)) return;
    ShapesManager::Shape::selectedShapeID() = id;
    ShapesManager::Shape::memoryLevel() = true;
    StartCoroutine(SceneLoader::LoadSceneAsync(GameName));
}

void UIEvents::PointerButtonEvent(Pointer* pointer) {
    ScrollSlider* slider = ScrollSlider::instance();
    if (!pointer || !pointer->group || !slider) return;
    // Runs while currentGroupIndex still holds the old page; the new index is set after it.
    slider->DisableCurrentPointer();
    slider->currentGroupIndex = pointer->group->Index;
    slider->GoToCurrentGroup();
}

void UIEvents::LoadGameScene() { StartCoroutine(SceneLoader::LoadSceneAsync(GameName)); }

void UIEvents::LoadAlbumScene() {
    if (Root* root = Root::instance()) engine::Destroy(root->shapeManager);
    StartCoroutine(SceneLoader::LoadSceneAsync(SelectionName));
}

void UIEvents::NextClickEvent() {
    if (GameManager* game = GameManager::instance()) game->NextShape();
}

void UIEvents::PreviousClickEvent() {
    if (GameManager* game = GameManager::instance()) game->PreviousShape();
}

void UIEvents::SpeechClickEvent() {
    if (GameManager* game = GameManager::instance()) game->Spell();
}

void UIEvents::ResetShape() {
    GameManager* game = GameManager::instance();
    if (!game) return;
    // With no shape present the question is asked too, as for an unfinished letter.
    if (game->shape && game->shape->completed) {
        game->ResetShape();
        return;
    }
    game->DisableGameManager();
    if (auto* box = engine::GameObject::Find("ResetConfirmDialog"))
        if (auto* dialog = box->GetComponent<Dialog>()) dialog->Show();
}

void UIEvents::PencilClickEvent(Pencil* pencil) {
    GameManager* game = GameManager::instance();
    if (!pencil || !game) return;
    // Deselecting comes first, so pressing the current pencil again still leaves it selected.
    if (game->currentPencil) game->currentPencil->DisableSelection();
    game->currentPencil = pencil;
    game->SetShapeOrderColor();
    pencil->EnableSelection();
}

void UIEvents::ResetConfirmDialogEvent(engine::GameObject* value) {
    if (!value) return;
    GameManager* game = GameManager::instance();
    if (value->name == "YesButton") {
        engine::Debug::Log("Reset Confirm Dialog : Yes button clicked");
        if (game) game->ResetShape();
    } else if (value->name == "NoButton") {
        engine::Debug::Log("Reset Confirm Dialog : No button clicked");
    }
    // Reached for both answers, and for a button of another name, so the dialog closes and the
    // game manager is enabled again whichever was pressed.
    if (auto* dialog = value->GetComponentInParent<Dialog>()) dialog->Hide();
    if (game) game->EnableGameManager();
}

void UIEvents::ResetGame() { DataManager::ResetGame(); }

void UIEvents::LeaveApp() {
    engine::Debug::Log("Leaving Application");
    engine::Application::Quit();
}
