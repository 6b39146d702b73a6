// One page pointer of the album.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

class Group;

// A dot under the album's pages that stands for one page; pressing it goes there.
class Pointer : public engine::Behaviour {
public:
    engine::Ref<Group> group;

    // A pointer "Pointer-" + two-digit page number under `pointersParent` for the page
    // `levelsGroup`; its press reaches the scene's UIEvents. Nothing when a part is missing.
    static void CreatePointer(int groupIndex, engine::GameObject* levelsGroup, const engine::Template& pointerTemplate,
                              engine::GameObject* pointersParent);
};
