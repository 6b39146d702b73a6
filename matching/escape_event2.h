// Runs the handlers bound in the scene when the back key goes down or an on-screen back button asks.
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

class EscapeEvent2 : public engine::Behaviour {
public:
    engine::Event<> escapeEvent;

    void OnEscapeClick() { escapeEvent.Invoke(); }

protected:
    void Update() override;
};
