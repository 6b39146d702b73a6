// EscapeEvent: the back key and the back button run its actions.
#include "menus/escape_event.h"

#include "core/back_layer.h"

EscapeEvent::EscapeEvent() { Expose("OnEscapeClick", [this] { OnEscapeClick(); }); }

void EscapeEvent::Update() {
    if (app::ScreenBackKeyDown()) escapeEvent.Invoke();
}

void EscapeEvent::OnEscapeClick() { escapeEvent.Invoke(); }
