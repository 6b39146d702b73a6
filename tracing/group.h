// One page of the album.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

// A page of letter buttons; the scroller finds pages by the tag "Group" and sorts them by name.
class Group : public engine::Behaviour {
public:
    int Index = 0;  // the page's number from 0

    // A new page "Group-" + two-digit page number under `groupsParent`, filling its layout cell,
    // its grid set to `columnsPerGroup` columns.
    static engine::GameObject& CreateGroup(const engine::Template& levelsGroupTemplate, engine::GameObject& groupsParent,
                                           int groupIndex, int columnsPerGroup);
};
