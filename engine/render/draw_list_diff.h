// Draw list diff: which commands of a frame differ from the frame before, and the regions they cover.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// An axis-aligned box, in whatever units the caller's bounds use (world units or pixels).
struct DrawBox {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool empty() const { return !(xMax > xMin && yMax > yMin); }
    float area() const { return empty() ? 0 : (xMax - xMin) * (yMax - yMin); }
    bool Overlaps(const DrawBox& o) const {
        return !empty() && !o.empty() && xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
    DrawBox Union(const DrawBox& o) const;
    bool operator==(const DrawBox&) const = default;
};

// How the next frame's list differs from the one on screen. Commands both lists share, in the same
// order, are kept; every other command of either list is `removed` (an index into the old list) or
// `added` (into the new one). Outside the boxes of those, the two frames show the same pixels.
struct DrawListChange {
    bool whole = false;  // the view or the background changed: everything is drawn again
    std::vector<std::size_t> removed;
    std::vector<std::size_t> added;
    bool none() const { return !whole && removed.empty() && added.empty(); }
};

DrawListChange CompareDrawLists(const DrawList& before, const DrawList& after);

// The box a command may touch, in world units: its triangles, or the rectangle its text is laid
// into (turned with it). Text running out of its rectangle needs the platform's own measure.
DrawBox WorldBounds(const DrawCommand& cmd);

using DrawBounds = std::function<DrawBox(const DrawCommand&)>;

// The boxes to draw again for a change: the bounds of every removed and added command, boxes that
// overlap merged into one, and all of them into one when there would be more than `most`.
std::vector<DrawBox> ChangedRegions(const DrawListChange& change, const DrawList& before, const DrawList& after,
                                    const DrawBounds& bounds, std::size_t most = 8);

}  // namespace engine
