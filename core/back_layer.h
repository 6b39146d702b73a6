// BackLayer: something open over a screen that one press of the back key closes before the screen acts.
#pragma once
#include <functional>

#include "engine/core/component.h"

// Put on the object of a dialog, box or page. While it is open, the back key goes to the newest
// open layer (one press, one step) and the screen's own back handling does not see the press.
// `isOpen` unset means "while the object is active"; a layer whose object stays active (a dialog
// shown by an animation) sets `isOpen`. `onBack` is what the press does: usually the same as the
// layer's close or "no" button, without its click.
class BackLayer : public engine::Behaviour {
public:
    std::function<bool()> isOpen;
    std::function<void()> onBack;

    bool open() const;
    // The frame it was last seen opening; the newest open layer takes the press.
    int openedFrame() const { return openedFrame_; }
    // Brings the seen state up to date, stamping a layer that opened since the last look.
    void Look();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool wasOpen_ = false;
    int openedFrame_ = -1;
};

namespace app {
// This frame's back press for the screen itself: true only in the frame the back key went down
// when no layer was open, and only to the first caller. With a layer open, the newest takes the
// press (and its `onBack` runs) and every caller sees false. Screens call this once a frame
// instead of reading the key.
bool ScreenBackKeyDown();
// Adds a layer to an object: a closer for the back key.
BackLayer& JoinBackKey(engine::GameObject& layer, std::function<void()> onBack, std::function<bool()> isOpen = {});
}  // namespace app
