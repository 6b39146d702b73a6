// The back key, once per press.
#include "matching/escape_event2.h"

#include "core/back_layer.h"

void EscapeEvent2::Update() {
    if (app::ScreenBackKeyDown()) escapeEvent.Invoke();
}
