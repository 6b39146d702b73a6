// One page of the album.
#include "tracing/group.h"

#include "engine/core/debug.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tracing/common_util.h"

// Clones the page template under the given parent, then sets up whichever of RectTransform, Group
// and GridLayoutGroup the clone carries; a missing one is skipped, and the page is returned all
// the same.
engine::GameObject& Group::CreateGroup(const engine::Template& levelsGroupTemplate, engine::GameObject& groupsParent,
                                       int groupIndex, int columnsPerGroup) {
    auto& page = engine::Instantiate(levelsGroupTemplate, engine::Vector3{}, engine::Vector3{}, &groupsParent.transform());
    // Names count from 1 while Index counts from 0, so index 1 gives "Group-02"; the leading zero
    // keeps it before "Group-10" when pages are sorted by name.
    page.name = "Group-" + CommonUtil::IntToString(groupIndex + 1);
    page.transform().localScale = {1, 1, 1};
    if (auto* rect = page.GetComponent<engine::RectTransform>()) {
        // Zero offsets put the page's edges exactly on its anchors.
        rect->set_offsetMin({});
        rect->set_offsetMax({});
    }
    if (auto* group = page.GetComponent<Group>())
        group->Index = groupIndex;
    else
        engine::Debug::LogWarning("Group: the page template '" + levelsGroupTemplate.name + "' has no Group");
    if (auto* grid = page.GetComponent<engine::GridLayoutGroup>()) {
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = columnsPerGroup;
    }
    return page;
}
