// The back key, once per press.
#include "matching/escape_event2.h"

#include "engine/core/input.h"

void EscapeEvent2::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) escapeEvent.Invoke();
}
