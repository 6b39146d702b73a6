// Marks a body collider of a letter with the stroke it belongs to.
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "tracing/path.h"

// Strokes of a letter overlap (A's legs meet at the apex), so a finger on a collider is not
// always on the stroke being traced; the engine asks this owner to tell the two apart.
class StrokeBody : public engine::Behaviour {
public:
    engine::Ref<TracingPackage::Path> owner;
};
