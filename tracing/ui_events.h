// Button handlers of the tracing screens.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class Pencil;
class Pointer;
class TableShape;

// The handlers of the tracing screens' buttons: they forward to the tracing engine or change
// scene. Buttons bind them directly; the album's letter buttons and page pointers bind theirs in code.
class UIEvents : public engine::Behaviour {
public:
    // The live event object of this engine, or null.
    static UIEvents* instance();

    std::string SelectionName;  // the album scene
    std::string GameName;       // the tracing scene

    // An album letter: an unlocked one becomes the chosen letter and opens the tracing scene.
    void AlbumShapeEvent(TableShape* tableShape);
    // The pencil badge of a card: the letter written from memory ("Tulis sendiri").
    void MemoryShapeEvent(TableShape* tableShape);
    void LoadGameScene();
    // An album page pointer: the scroller goes to its page.
    void PointerButtonEvent(Pointer* pointer);
    // Drops the live catalogue (a fresh one takes over in the album) and opens the album.
    void LoadAlbumScene();
    void NextClickEvent();
    void PreviousClickEvent();
    void SpeechClickEvent();
    // Resets a finished letter at once; asks first ("ResetConfirmDialog") for one in progress.
    void ResetShape();
    void PencilClickEvent(Pencil* pencil);
    // `value`: the pressed button of the reset confirmation ("YesButton" or "NoButton").
    void ResetConfirmDialogEvent(engine::GameObject* value);
    void ResetGame();
    void LeaveApp();

protected:
    void Awake() override;
};
