#include "menus/blink.h"

Blink::Blink() { Expose("resetBlink", [this] { resetBlink(); }); }

void Blink::resetBlink() {
    if (BlinkAnim) BlinkAnim->Play("Idle");
}
