#include "engine/render/draw_list_builder.h"

#include <algorithm>

namespace engine {

std::uint64_t DrawListBuilder::AddContributor(Contributor fn) {
    contributors_.push_back({++lastId_, std::move(fn)});
    return lastId_;
}

void DrawListBuilder::RemoveContributor(std::uint64_t id) {
    std::erase_if(contributors_, [id](const Entry& e) { return e.id == id; });
}

DrawList DrawListBuilder::Build() const {
    DrawList list;
    // The view comes from the main camera (render/camera); without one the default view stands.
    for (auto& c : contributors_) c.fn(list.commands);
    std::stable_sort(list.commands.begin(), list.commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.sortingOrder < b.sortingOrder; });
    return list;
}

}  // namespace engine
