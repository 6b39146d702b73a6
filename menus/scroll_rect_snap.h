// ScrollRectSnap: makes a scroll view come to rest on one of its pages.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"

// Makes a scroll view come to rest on one of `screens` evenly spaced pages: after a drag it glides
// to the nearest page (or one on, after a fast swipe), arrows step a page, and callers can send it
// to any normalized position. A finished horizontal glide announces first, middle or last page.
class ScrollRectSnap : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    ScrollRectSnap();

    int screens = 1;
    float snapSpeed = 10;
    float inertiaCutoffMagnitude = 500;
    bool snapInH = true;
    bool snapInV = true;
    std::string controllTag;

    // Heard from every list of the running app: (position, page) with position 1 on the last
    // page, 0 in between, -1 on the first.
    static engine::Event<int, int>& OnEndReached();
    static engine::Event<int, int, std::string>& OnEndReachedWithTag();

    void Init();
    void OnDrag();
    void DragEnd();
    void DraggedOnLeft();
    void DraggedOnRight();
    void LeftArrowPressed();
    void RightArrowPressed();
    void SnapToSelectedIndex(float index);
    static int FindNearest(float f, const std::vector<float>& array);

    const std::vector<float>& pointsList() const { return points; }
    float stepSizeValue() const { return stepSize; }
    bool glidingH() const { return LerpH; }
    bool glidingV() const { return LerpV; }
    float targetHValue() const { return targetH; }
    engine::ScrollRect* scrollRect() const { return scroll.get(); }

    void OnDrag(engine::PointerEventData&) override { OnDrag(); }
    void OnEndDrag(engine::PointerEventData&) override { DragEnd(); }

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void StepPage(int delta);

    std::vector<float> points;
    bool pointsBuilt_ = false;
    float stepSize = 0;
    engine::Ref<engine::ScrollRect> scroll;
    bool LerpH = false;
    float targetH = 0;
    bool LerpV = false;
    float targetV = 0;
    bool dragInit = true;
    int dragStartNearest = 0;
};
