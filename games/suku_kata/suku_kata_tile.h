// A syllable or letter tile: a tap and a drag both reach the game, so every drag also works by tapping.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

class SukuKataGameController;

class SukuKataTile : public engine::Behaviour,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    engine::Ref<SukuKataGameController> game;
    int index = 0;
    // The slots a drop is judged against, in order.
    std::vector<engine::Ref<engine::GameObject>> slots;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    bool dragging_ = false;  // a drag began and has not ended
    bool held_ = false;      // the game let this drag move the tile
};
