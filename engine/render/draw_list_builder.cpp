// DrawListBuilder: collecting and ordering the frame's draw commands.
#include "engine/render/draw_list_builder.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

// Makes a frame's draw list by letting the registered contributors append to one shared vector,
// then ordering it by sortingOrder. Contributors run in the order they were added, and the sort
// keeps ties in that order. The view comes from the main camera, or from defaults when there is
// none. A contributor must not add or remove contributors while Build runs, since Build is
// iterating over them.
std::uint64_t DrawListBuilder::AddContributor(Contributor fn) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // entry.
    contributors_.push_back({++lastId_, std::move(fn)});
    return lastId_;
}

void DrawListBuilder::RemoveContributor(std::uint64_t id) {
    std::erase_if(contributors_, [id](const Entry& e) { return e.id == id; });
}

DrawList DrawListBuilder::Build() const {
    DrawList list;
    if (Camera* cam = Camera::main()) {
        list.cameraCenter = cam->transform().position();
        list.orthographicSize = cam->orthographicSize;
        list.aspect = cam->aspect();
        list.clearColor = cam->backgroundColor;
    } else {
        // Nothing to look through: the default view at the screen's shape.
        list.aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    }
    list.commands.reserve(lastCount_);
    for (auto& c : contributors_) c.fn(list.commands);
    lastCount_ = list.commands.size();
    auto byOrder = [](const DrawCommand& a, const DrawCommand& b) { return a.sortingOrder < b.sortingOrder; };
    if (std::is_sorted(list.commands.begin(), list.commands.end(), byOrder)) return list;
    // Commands are heavy to move: sort their places, then move each one once.
    std::vector<std::size_t> order(list.commands.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Orders 5, 0, 5 give the places 1, 0, 2: stability keeps the two fives as they were added.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return list.commands[a].sortingOrder < list.commands[b].sortingOrder; });
    std::vector<DrawCommand> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move(list.commands[i]));
    list.commands = std::move(sorted);
    return list;
}

}  // namespace engine
