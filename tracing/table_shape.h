// One letter button of the album.
#pragma once
#include "engine/core/component.h"

// A letter button of the album; `ID` is the letter's index in the catalogue.
class TableShape : public engine::Behaviour {
public:
    int ID = -1;

protected:
    // A button placed by hand, named like the created ones ("Shape-7"), takes its ID from the name.
    void Start() override;
};
