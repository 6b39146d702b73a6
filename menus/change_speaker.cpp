// ChangeSpeaker: the music picture for the music switch.
#include "menus/change_speaker.h"

#include "core/root.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

// Exposes ubahGambar by name; each call reads Root's soundOn afresh, so a caller flips the switch
// first and calls this afterwards.
ChangeSpeaker::ChangeSpeaker() { Expose("ubahGambar", [this] { ubahGambar(); }); }

void ChangeSpeaker::ubahGambar() {
    Root* root = Root::instance();
    auto* image = GetComponentInChildren<engine::Image>();
    if (!root || !image) return;
    image->sprite = root->soundOn ? onSprite : offSprite;
}
