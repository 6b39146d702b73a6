// Draw list diff: matching the commands of two frames in order and boxing what differs.
#include "engine/render/draw_list_diff.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

// Finds what differs between two frames' draw lists and which world boxes that touches.
// CompareDrawLists pairs equal commands in order, using hashes to find candidates and == to
// confirm them, and reports the rest as indices: removed ones into the old list, added ones into
// the new. ChangedRegions turns those indices into boxes through a bounds function given by the
// caller, and merges them. WorldBounds computes such a box from a command's geometry alone.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Mix(std::uint64_t v) { h = (h ^ v) * 1099511628211ull + 0x9e3779b97f4a7c15ull; }
    // -0 and +0 compare equal, so they hash alike. (No std::bit_cast in the web build's library.)
    void Mix(float f) {
        // Adding +0 turns -0 into +0 and leaves other numbers unchanged.
        f += 0.0f;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Mix(static_cast<std::uint64_t>(bits));
    }
    void Mix(Vector2 v) { Mix(v.x), Mix(v.y); }
    void Mix(Color c) { Mix(c.r), Mix(c.g), Mix(c.b), Mix(c.a); }
    void Mix(const std::string& s) { Mix(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
};

// Equal commands hash alike; the hash leaves out `source`, which draws nothing.
std::uint64_t Hash(const DrawCommand& c) {
    Hasher k;
    k.Mix(c.texture);
    for (const DrawVertex& v : c.triangles) k.Mix(v.position), k.Mix(v.uv), k.Mix(v.color);
    k.Mix(static_cast<std::uint64_t>(c.isText));
    // The clip and layer fields are not mixed in either. Leaving a field out only makes more
    // commands share a hash, which the == in CompareDrawLists sorts out; mixing in something that
    // equal commands could differ in would lose matches.
    if (c.isText) {
        k.Mix(c.text), k.Mix(c.font), k.Mix(c.fontSize), k.Mix(static_cast<std::uint64_t>(c.alignment));
        k.Mix(c.color), k.Mix(c.rectMin), k.Mix(c.rectMax), k.Mix(c.rotation);
    }
    k.Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(c.sortingOrder)));
    return k.h;
}

DrawBox Around(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    DrawBox b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vector2 p : points) {
        b.xMin = std::min(b.xMin, p.x), b.xMax = std::max(b.xMax, p.x);
        b.yMin = std::min(b.yMin, p.y), b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

}  // namespace

DrawBox DrawBox::Union(const DrawBox& o) const {
    // An empty box must not take part in the min and max, or its coordinates would stretch the
    // result.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
}

DrawListChange CompareDrawLists(const DrawList& before, const DrawList& after) {
    DrawListChange change;
    // A changed view or background affects the whole picture, so the commands are not compared and
    // both index lists stay empty; callers have to look at `whole` first.
    if (before.cameraCenter != after.cameraCenter || before.orthographicSize != after.orthographicSize ||
        before.aspect != after.aspect || before.clearColor != after.clearColor) {
        change.whole = true;
        return change;
    }
    const auto& a = before.commands;
    const auto& b = after.commands;
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    // Trims the equal tail, stopping at `first` so that no command is counted in both head and
    // tail: from [x] to [x, x] the head takes one x and the other is reported as added.
    std::size_t endA = a.size(), endB = b.size();
    while (endA > first && endB > first && a[endA - 1] == b[endB - 1]) --endA, --endB;

    // In between, each new command takes the next equal old one after the last taken, so what is
    // kept stays in order; the old commands passed over were removed or moved.
    struct Bucket {
        // Old positions sharing one hash, ascending because they are filled in list order; `next`
        // skips those the cursor has passed, so they are not scanned again.
        std::vector<std::size_t> at;
        std::size_t next = 0;
    };
    std::unordered_map<std::uint64_t, Bucket> old;
    for (std::size_t i = first; i < endA; ++i) old[Hash(a[i])].at.push_back(i);
    std::size_t cursor = first;
    for (std::size_t j = first; j < endB; ++j) {
        auto it = old.find(Hash(b[j]));
        // endA stands for "no match", as the old positions searched all lie below it.
        std::size_t match = endA;
        if (it != old.end()) {
            Bucket& bucket = it->second;
            while (bucket.next < bucket.at.size() && bucket.at[bucket.next] < cursor) ++bucket.next;
            for (std::size_t k = bucket.next; k < bucket.at.size(); ++k)
                if (a[bucket.at[k]] == b[j]) {
                    match = bucket.at[k];
                    break;
                }
        }
        if (match == endA) {
            change.added.push_back(j);
            continue;
        }
        // Old A B C against new B C A: B matches place 1, so 0 is removed; C matches place 2; A
        // now lies behind the cursor and is added as 2. The matching is greedy, not minimal: A B C
        // D to D A B C keeps only D.
        for (; cursor < match; ++cursor) change.removed.push_back(cursor);
        cursor = match + 1;
    }
    for (; cursor < endA; ++cursor) change.removed.push_back(cursor);
    return change;
}

DrawBox WorldBounds(const DrawCommand& cmd) {
    std::vector<Vector2> points;
    if (cmd.isText) {
        // Text is bounded by its rectangle turned about its centre, not by its glyphs: a 4 x 2
        // rectangle at 90 degrees gives a box 2 wide and 4 high.
        const Vector2 centre = (cmd.rectMin + cmd.rectMax) * 0.5f;
        const float radians = cmd.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(radians), sn = std::sin(radians);
        for (Vector2 corner : {cmd.rectMin, cmd.rectMax, Vector2{cmd.rectMin.x, cmd.rectMax.y}, Vector2{cmd.rectMax.x, cmd.rectMin.y}}) {
            const Vector2 d = corner - centre;
            points.push_back({centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs});
        }
    } else {
        for (const DrawVertex& v : cmd.triangles) points.push_back(v.position);
    }
    return Around(points);
}

// Both lists must be the ones the change was computed from. Removed commands count too, since the
// place they left has to be redrawn. `whole` is not looked at here: such a change yields no boxes.
std::vector<DrawBox> ChangedRegions(const DrawListChange& change, const DrawList& before, const DrawList& after,
                                    const DrawBounds& bounds, std::size_t most) {
    std::vector<DrawBox> boxes;
    auto add = [&](const DrawCommand& cmd) {
        if (DrawBox box = bounds(cmd); !box.empty()) boxes.push_back(box);
    };
    for (std::size_t i : change.removed) add(before.commands[i]);
    for (std::size_t j : change.added) add(after.commands[j]);
    auto all = [&] {
        DrawBox u;
        for (const DrawBox& box : boxes) u = u.Union(box);
        return std::vector<DrawBox>{u};
    };
    // Merging costs the square of the count: a frame where much changed is one box at once.
    if (boxes.empty() || boxes.size() > 8 * std::max<std::size_t>(most, 1)) return boxes.empty() ? boxes : all();
    // Starts over after each merge, because the grown box may now overlap one already passed. Each
    // merge drops a box, so the loop ends, with no two boxes overlapping.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].Overlaps(boxes[j])) {
                    boxes[i] = boxes[i].Union(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    // Still too many boxes become the single one around them all, so even a `most` of 0 gives one
    // box when something changed.
    return boxes.size() > most ? all() : boxes;
}

}  // namespace engine
