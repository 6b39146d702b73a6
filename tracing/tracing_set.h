// The tracing set a tracing scene is made for ("huruf" or "angka"); it makes the play state agree,
// so a scene started on its own saves under its own set's keys.
#pragma once
#include <string>

#include "engine/core/component.h"

class TracingSet : public engine::Behaviour {
public:
    std::string jenis;

protected:
    void Awake() override;
};
