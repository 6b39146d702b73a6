// Blink: the clip event that returns a blink to rest.
#include "menus/blink.h"

Blink::Blink() { Expose("resetBlink", [this] { resetBlink(); }); }

void Blink::resetBlink() {
    if (BlinkAnim) BlinkAnim->Play("Idle");
}
