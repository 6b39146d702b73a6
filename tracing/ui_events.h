// Button handlers of the tracing screens.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class Pencil;

// The handlers of the tracing screens' buttons: they forward to the tracing engine or change
// scene. Buttons bind them directly; the album's letter and page handlers join them later.
class UIEvents : public engine::Behaviour {
public:
    // The live event object of this engine, or null.
    static UIEvents* instance();

    std::string SelectionName;  // the album scene
    std::string GameName;       // the tracing scene

    void LoadGameScene();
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
