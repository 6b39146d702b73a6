// Button handlers of the matching screen: restart, the trash dialog, scene loads and quitting.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class UIEvents2 : public engine::Behaviour {
public:
    static constexpr const char* kTrashDialogName = "TrashConfirmDialog";

    void RestartClickEvent();
    void ShowTrashConfirmDialog();
    // `value` is the dialog button that was pressed.
    void TrashConfirmDialogEvent(engine::GameObject* value);
    void LoadMainScene();
    void LoadLevel(int index);
    void LeaveApp();

private:
    void LoadThroughFade(const std::string& scene);
};
