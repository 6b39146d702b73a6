// ScrollSnapRect: a scroll view as a row or column of full-size pages.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

// Turns a scroll view into a row (or column) of full-size pages: a slow drag settles on the
// nearest page, a short fast swipe moves one page, optional buttons step a page, and a strip of
// number icons shows the current page in black.
class ScrollSnapRect : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    ScrollSnapRect();

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::SpritePtr unselectedPage;
    engine::SpritePtr selectedPage;
    engine::Ref<engine::GameObject> pageSelectionIcons;
    std::vector<engine::SpritePtr> angkaSprites;
    // The tints of the current page's icon and of the others.
    engine::Color selectedColor = engine::Color::black();
    engine::Color unselectedColor = engine::Color::white();

    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void SetPageSelection(int aPageIndex);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool gliding() const { return _lerp; }
    bool horizontal() const { return _horizontal; }
    bool showsPageSelection() const { return _showPageSelection; }
    const std::vector<engine::Vector2>& pagePositions() const { return _pagePositions; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetPagePositions();
    // A step button that has no page to go to cannot be pressed.
    void UpdateStepButtons();
    void InitPageSelection();
    engine::Vector2 ContainerPosition() const;

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _scrollRectRect;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vector2 _lerpTo;
    std::vector<engine::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    engine::Vector2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
};
