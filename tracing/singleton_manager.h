// Creates missing shared objects for a scene started on its own.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"

// Creates the shared objects a scene needs when it is started on its own (for example the
// "AudioSources" object that normally arrives with an earlier scene).
class SingletonManager : public engine::Behaviour {
public:
    std::vector<engine::Template> values;

    void InitManagers();

protected:
    void Awake() override { InitManagers(); }
};
