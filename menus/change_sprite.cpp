// ChangeSprite: the flag picture for the voice language.
#include "menus/change_sprite.h"

#include "core/root.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

// Matches the flag picture to Root's noBahasa, once on start and again on each call; a value that
// is neither language leaves the picture as it was.
ChangeSprite::ChangeSprite() { Expose("ubahGambar", [this] { ubahGambar(); }); }

void ChangeSprite::ubahGambar() {
    Root* root = Root::instance();
    auto* image = GetComponentInChildren<engine::Image>();
    if (!root || !image) return;
    if (root->noBahasa == Root::kIndonesian)
        image->sprite = indoSprite;
    else if (root->noBahasa == Root::kEnglish)
        image->sprite = engSprite;
}
