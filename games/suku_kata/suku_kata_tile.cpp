// The tile's pointer events, handed to the game.
#include "games/suku_kata/suku_kata_tile.h"

#include "engine/ui/rect_transform.h"
#include "games/suku_kata/suku_kata_game_controller.h"

void SukuKataTile::OnPointerClick(engine::PointerEventData&) {
    // A tile follows the finger, so a drag ends over the tile it began on: that is no tap.
    if (!dragging_ && game) game->TapTile(index);
}

void SukuKataTile::OnBeginDrag(engine::PointerEventData&) {
    dragging_ = true;
    held_ = game && game->PickUpTile(index);
}

void SukuKataTile::OnDrag(engine::PointerEventData& e) {
    if (!held_) return;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({e.worldPosition.x, e.worldPosition.y, at.z});
}

void SukuKataTile::OnEndDrag(engine::PointerEventData& e) {
    dragging_ = false;
    if (!held_) return;
    held_ = false;
    int over = -1;
    for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
        const auto& slot = slots[s];
        if (!slot || !slot->activeInHierarchy()) continue;
        auto* rect = slot->transform().AsRectTransform();
        if (rect && rect->ContainsWorldPoint({e.worldPosition.x, e.worldPosition.y})) over = s;
    }
    if (game) game->DropTile(index, over);
}
