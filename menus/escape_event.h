// EscapeEvent: actions for the back key (no scene uses it yet).
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

// Runs its configured actions when the back key goes down, or from an on-screen back button.
class EscapeEvent : public engine::Behaviour {
public:
    EscapeEvent();
    engine::Event<> escapeEvent;
    void OnEscapeClick();

protected:
    void Update() override;
};
