// EscapeEvent: the back key and the back button run its actions.
#include "menus/escape_event.h"

#include "engine/core/input.h"

EscapeEvent::EscapeEvent() { Expose("OnEscapeClick", [this] { OnEscapeClick(); }); }

void EscapeEvent::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) escapeEvent.Invoke();
}

void EscapeEvent::OnEscapeClick() { escapeEvent.Invoke(); }
