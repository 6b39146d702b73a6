// A letter made of strokes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "tracing/path.h"

// A letter made of strokes, on the letter's root object. Its name begins with the title and "-"
// ("A-Besar"); its animator has a trigger named like the object, per stroke a hint parameter named
// like the stroke with "Path" replaced by the title ("A-1-2"), and "Completed"; its child "Paths"
// holds the strokes (tagged "Path").
class Shape : public engine::Behaviour {
public:
    Shape();

    std::vector<engine::Ref<TracingPackage::Path>> paths;  // the tracing order
    bool completed = false;
    // The hint hand may show; off while the letter is written from memory, until help is needed.
    bool hints = true;

    // The first stroke not yet traced, or -1.
    int GetCurrentPathIndex() const;
    bool IsCurrentPath(const TracingPackage::Path* path) const;
    // Only stroke `index` gets lit markers and an enabled start collider (-1: none).
    void ShowPathNumbers(int index);
    void EnableTracingHand();
    // The hint from the current stroke's start at once, even while it is walking it already.
    void RestartTracingHand();
    void DisableTracingHand();
    std::string GetTitle() const;
    // The hint parameter of a stroke: its name with every "Path" replaced by the title.
    std::string HintParameter(const TracingPackage::Path& path) const;

protected:
    void Start() override;
};
