// ScrollSnapRect: pages, swipes, step buttons and number icons.
#include "layout/scroll_snap_rect.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"

// Lays the children of a scroll view's content out as pages of the view's size and slides the
// content until one page fills the view. Start measures and places the pages; the content offsets
// it stores in _pagePositions then serve the jumps, the glides and the nearest-page search. Step
// buttons and the end of a drag go through LerpToPage, which sets a target that Update approaches
// frame by frame. The page icons follow the nearest page during drags and glides.
ScrollSnapRect::ScrollSnapRect() {
    Expose("NextScreen", [this] { NextScreen(); });
    Expose("PreviousScreen", [this] { PreviousScreen(); });
}

void ScrollSnapRect::Start() {
    _scrollRectComponent = GetComponent<engine::ScrollRect>();
    _scrollRectRect = GetComponent<engine::RectTransform>();
    if (!_scrollRectComponent || !_scrollRectRect || !_scrollRectComponent->content) {
        engine::Debug::LogWarning("ScrollSnapRect on '" + name() + "' needs a scroll view with content; it stays idle");
        // A page count of zero makes SetPage and LerpToPage return before they index the empty
        // position list.
        _pageCount = 0;
        return;
    }
    _container = _scrollRectComponent->content;
    _pageCount = _container->childCount();

    const bool h = _scrollRectComponent->horizontal, v = _scrollRectComponent->vertical;
    if (h && !v) {
        _horizontal = true;
    } else if (v && !h) {
        _horizontal = false;
    } else {
        engine::Debug::LogWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;
    // The order matters: SetPage reads the positions made here, and SetPageSelection needs the
    // icon list that InitPageSelection builds.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);

    // The click handlers test this reference first, so a button that outlives the component does
    // not call into it.
    const engine::Ref<ScrollSnapRect> self(this);
    if (nextButton)
        if (auto* b = nextButton->GetComponent<engine::Button>())
            b->onClick.AddListener([self] {
                if (self) self->NextScreen();
            });
    if (prevButton)
        if (auto* b = prevButton->GetComponent<engine::Button>())
            b->onClick.AddListener([self] {
                if (self) self->PreviousScreen();
            });
}

void ScrollSnapRect::SetPagePositions() {
    const engine::Rect r = _scrollRectRect->rect();
    // The fraction is cut off, so a view 800.5 wide gives pages of 800.
    const int page = static_cast<int>(_horizontal ? r.width : r.height);
    // A swipe as long as a page or longer is no fast swipe; OnEndDrag then settles on the nearest
    // page.
    _fastSwipeThresholdMaxLimit = page;
    const int containerSize = _pageCount * page;
    if (_horizontal) {
        _container->sizeDelta = {static_cast<float>(containerSize), 0};
        _container->anchoredPosition = {static_cast<float>(containerSize / 2), 0};
    } else {
        _container->sizeDelta = {0, static_cast<float>(containerSize)};
        _container->anchoredPosition = {0, static_cast<float>(containerSize / 2)};
    }
    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        int x = 0, y = 0;
        // Three pages of 800 make a container of 2400 and page places of -800, 0 and 800. Vertical
        // pages run downwards, so three of 600 lie at 600, 0 and -600.
        if (_horizontal)
            x = page / 2 - containerSize / 2 + i * page;
        else
            y = containerSize / 2 - page / 2 - i * page;
        if (auto* child = _container->GetChild(i)) {
            if (auto* rt = dynamic_cast<engine::RectTransform*>(child))
                rt->anchoredPosition = {static_cast<float>(x), static_cast<float>(y)};
            else
                child->localPosition = {static_cast<float>(x), static_cast<float>(y), child->localPosition.z};
        }
        // The content has to move opposite to the page's place to bring that page into view: the
        // page at -800 needs an offset of 800.
        _pagePositions.push_back({static_cast<float>(-x), static_cast<float>(-y)});
    }
}

engine::Vector2 ScrollSnapRect::ContainerPosition() const { return _container ? _container->anchoredPosition : engine::Vector2{}; }

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pageCount == 0 || !_container) return;
    aPageIndex = std::clamp(aPageIndex, 0, _pageCount - 1);
    _container->anchoredPosition = _pagePositions[aPageIndex];
    _currentPage = aPageIndex;
    UpdateStepButtons();
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pageCount == 0) return;
    aPageIndex = std::clamp(aPageIndex, 0, _pageCount - 1);
    _lerpTo = _pagePositions[aPageIndex];
    _lerp = true;
    // Set when the glide starts, not when it ends, so a second quick step goes on from the target
    // page.
    _currentPage = aPageIndex;
    UpdateStepButtons();
}

void ScrollSnapRect::UpdateStepButtons() {
    auto enable = [](const engine::Ref<engine::GameObject>& go, bool value) {
        if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = value;
    };
    enable(prevButton, _currentPage > 0);
    enable(nextButton, _currentPage < _pageCount - 1);
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

// Squared distances are enough for comparing. On a tie the lower index wins, and without pages the
// current page is returned.
int ScrollSnapRect::GetNearestPage() const {
    const engine::Vector2 current = ContainerPosition();
    float best = FLT_MAX;
    int nearest = _currentPage;
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        const float d = (_pagePositions[i] - current).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapRect::Update() {
    if (!_lerp || !_container) return;
    // The share of the remaining way covered this frame: a rate of 10 and a frame of 0.02 s give
    // 0.2. The cap at 1 keeps a long frame from overshooting the target.
    const float t = std::clamp(std::min(decelerationRate * engine::Time::deltaTime(), 1.0f), 0.0f, 1.0f);
    engine::Vector2 p = ContainerPosition();
    p = p + (_lerpTo - p) * t;
    _container->anchoredPosition = p;
    // Each step covers only a share of the rest, so the glide is ended by a snap once it is within
    // half a unit (0.25 is the square of 0.5).
    if ((p - _lerpTo).sqrMagnitude() < 0.25f) {
        _container->anchoredPosition = _lerpTo;
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->set_velocity({});
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData&) {
    _dragging = false;
    // Stops a running glide, which would otherwise pull the content against the pointer.
    _lerp = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData&) {
    // The first drag event, not the begin event, fixes the start time and place from which
    // OnEndDrag measures the swipe.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = engine::Time::unscaledTime();
        _startPosition = ContainerPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData&) {
    const engine::Vector2 now = ContainerPosition();
    // Positive means forward on both axes: content moving left from 0 to -150 gives 150, and so
    // does content moving up by 150.
    const float distance = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    const float magnitude = std::abs(distance);
    // With the default limits and pages of 800, a swipe of 150 in 0.2 s steps one page, while one
    // of 80 or one lasting 0.5 s settles on the nearest page.
    if (engine::Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime && magnitude > fastSwipeThresholdDistance &&
        magnitude < _fastSwipeThresholdMaxLimit) {
        LerpToPage(distance > 0 ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

void ScrollSnapRect::InitPageSelection() {
    // The two sprites serve only as a switch here; the pictures painted later come from
    // angkaSprites.
    _showPageSelection = unselectedPage != nullptr && selectedPage != nullptr;
    if (!_showPageSelection) return;
    if (!pageSelectionIcons || pageSelectionIcons->transform().childCount() != _pageCount) {
        engine::Debug::LogWarning("Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
        return;
    }
    // No icon has been painted yet, so the next selection always paints and has no earlier icon to
    // reset.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    auto& icons = pageSelectionIcons->transform();
    for (int i = 0; i < icons.childCount(); ++i) {
        auto* image = icons.GetChild(i)->GetComponent<engine::Image>();
        if (!image) engine::Debug::LogWarning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
        // A missing image is stored as null to keep icon indexes equal to page indexes; painting
        // skips it.
        _pageSelectionImages.push_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // Drags and glides call this every frame, so an unchanged page returns before any repainting.
    if (!_showPageSelection || aPageIndex == _previousPageSelectionIndex) return;
    auto paint = [this](int index, engine::Color color) {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        auto& image = _pageSelectionImages[index];
        if (!image) return;
        // A page without a number picture keeps its present sprite but still gets the tint.
        if (index < static_cast<int>(angkaSprites.size())) {
            image->sprite = angkaSprites[index];
        } else {
            engine::Debug::LogWarning("ScrollSnapRect: no number picture for page " + std::to_string(index));
        }
        image->color = color;
        image->SetNativeSize();
    };
    // Only the icon left and the icon reached are repainted; icons not yet visited keep their look
    // from the scene.
    if (_previousPageSelectionIndex >= 0) paint(_previousPageSelectionIndex, unselectedColor);
    paint(aPageIndex, selectedColor);
    _previousPageSelectionIndex = aPageIndex;
}
