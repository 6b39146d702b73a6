// One page pointer of the album.
#include "tracing/pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tracing/common_util.h"
#include "tracing/group.h"
#include "tracing/ui_events.h"

// Makes one page dot from a template, links it to its page's Group and routes its press to
// UIEvents. The events object is fetched at the press, so it need not exist yet when the dot is
// made.
void Pointer::CreatePointer(int groupIndex, engine::GameObject* levelsGroup, const engine::Template& pointerTemplate,
                            engine::GameObject* pointersParent) {
    if (!levelsGroup || !pointerTemplate || !pointersParent) return;
    auto& go = engine::Instantiate(pointerTemplate, engine::Vector3{}, engine::Vector3{}, &pointersParent->transform());
    // Names count from 1 while groupIndex counts from 0: index 0 gives "Pointer-01".
    go.name = "Pointer-" + CommonUtil::IntToString(groupIndex + 1);
    go.transform().localScale = {1, 1, 1};
    if (auto* rect = go.GetComponent<engine::RectTransform>()) {
        // Zero offsets put the rectangle's edges on its anchors, whatever the template held.
        rect->set_offsetMin({});
        rect->set_offsetMax({});
    }
    auto* pointer = go.GetComponent<Pointer>();
    if (pointer) pointer->group = levelsGroup->GetComponent<Group>();
    if (auto* button = go.GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<Pointer>(pointer)] {
            if (UIEvents* events = UIEvents::instance()) events->PointerButtonEvent(self.get());
        });
}
