// Makes the configured shared objects that the scene does not have yet, one of each name.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"

class SingletonManager2 : public engine::Behaviour {
public:
    std::vector<engine::Template> values;

    void InitManagers();

protected:
    void Awake() override { InitManagers(); }
};
