#include "engine/render/draw_list_builder.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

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
    if (Camera* cam = Camera::main()) {
        list.cameraCenter = cam->transform().position();
        list.orthographicSize = cam->orthographicSize;
        list.aspect = cam->aspect();
        list.clearColor = cam->backgroundColor;
    } else {
        // Nothing to look through: the default view at the screen's shape.
        list.aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    }
    for (auto& c : contributors_) c.fn(list.commands);
    std::stable_sort(list.commands.begin(), list.commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.sortingOrder < b.sortingOrder; });
    return list;
}

}  // namespace engine
