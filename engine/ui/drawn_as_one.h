// DrawnAsOne: an object and its children drawn as one picture.
#pragma once
#include "engine/ui/ui_behaviour.h"

namespace engine {

// Draws the object and everything below it as one picture of the size it shows at, made again only
// when something in it changes: a card of many small parts then costs a frame one draw. Masks above
// it cut the picture, masks at or below it what goes into it.
class DrawnAsOne : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Layer; }
};

}  // namespace engine
