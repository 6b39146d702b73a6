// GameController: the generic level screen "Game<n>" (no scene builds one yet).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// The generic level screen "Game<n>": level and mistake counters, praise box and end panel.
class GameController : public engine::Behaviour {
public:
    GameController();

    engine::Ref<engine::Text> lvShow;
    engine::Ref<engine::Text> scoreShow;
    engine::Ref<engine::GameObject> AnimBox;
    engine::Ref<engine::GameObject> EndBox;

    void TambahKesalahan();
    engine::Routine ShowAnimBox();
    void ShowEndBox();
    void BackPress();
    void EndBoxContinuePress();
    void EndBoxMenuPress();

protected:
    void Start() override;

private:
    void ShowScore();
};
