// The album's page scroller: a horizontal scroll view that snaps to one page at a time.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

// Pages (objects tagged "Group") side by side in a scroll view, sized from the visible area; the
// content glides to the current page. Step buttons, arrow keys, swipes and page pointers (objects
// tagged "Pointer") change the page; only the current page and its neighbours keep their contents
// active. Every page change is reported by name to `callBackHolder`.
class ScrollSlider : public engine::Behaviour {
public:
    engine::Ref<engine::GridLayoutGroup> groupsGridLayout;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::GridLayoutGroup> pointersGridLayout;
    engine::Ref<engine::RectTransform> sliderRect;
    engine::Ref<engine::GameObject> nextButton, previousButton;
    engine::Ref<engine::Text> currentGroupText;
    engine::SpritePtr pointerEnabled, pointerDisabled;
    float lerpSpeed = 8;
    float groupWidthRatio = 1;
    float groupHeightRatio = 1;
    float groupSpacingRatio = 0.3f;
    float pointersWidthRatio = 0.036f;
    float pointersHeightRatio = 1;
    float pointersSpacingRatio = 0.002f;
    bool loop = true;
    std::vector<engine::Ref<engine::GameObject>> groups;
    std::vector<engine::Ref<engine::GameObject>> pointers;
    engine::Ref<engine::GameObject> callBackHolder;
    std::string changeGroupCallBack = "OnChangeGroup";
    int currentGroupIndex = 0;
    engine::Vector3 tempAnchoredPostion;
    engine::Vector3 groupAnchoredPosition;
    bool isLerping = false;
    float initialAspectRatio = 0;
    float tempLerpSpeed = 0;

    // The live slider of this engine, or null.
    static ScrollSlider* instance();

    // Picks up the pages and pointers, sizes them and glides at once to currentGroupIndex.
    void Init();
    void HandleInput();
    void NextGroup();
    void PreviousGroup();
    void GoToCurrentGroup();
    void SnapToGroup();
    void OnDragBegin();
    void OnDragEnd();
    void CalculateGridLayoutsValues();
    engine::Vector3 CalcualteGroupAnchoredPosition(const engine::GameObject& group) const;
    void EnableCurrentPointer();
    void DisableCurrentPointer();
    void EnableNextButton() { SetInteractable(nextButton, true); }
    void DisableNextButton() { SetInteractable(nextButton, false); }
    void EnablePreviousButton() { SetInteractable(previousButton, true); }
    void DisablePreviousButton() { SetInteractable(previousButton, false); }
    void EnableLerping() { isLerping = true; }
    void DisableLerping() { isLerping = false; }
    void DisableFarGroups(int groupIndex);

protected:
    void Awake() override;
    void Update() override;

private:
    int pages() const { return static_cast<int>(groups.size()); }
    static void SetInteractable(const engine::Ref<engine::GameObject>& button, bool value);
    void MarkCurrentPointer(bool current);
};
