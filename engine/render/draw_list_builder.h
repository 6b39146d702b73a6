// DrawListBuilder: collects the frame's draw commands back to front.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/draw_list.h"

namespace engine {

// Collects the frame's draw commands from every contributor (world renderers, canvases) and
// orders them back to front: by sorting order, then in the order they were added.
class DrawListBuilder : public Service {
public:
    using Contributor = std::function<void(std::vector<DrawCommand>&)>;

    std::uint64_t AddContributor(Contributor fn);
    void RemoveContributor(std::uint64_t id);

    // The main camera's view and every command of the frame.
    DrawList Build() const;

private:
    struct Entry {
        std::uint64_t id;
        Contributor fn;
    };
    std::vector<Entry> contributors_;
    // The last frame's command count: a frame is much like the one before, so its list is sized once.
    mutable std::size_t lastCount_ = 0;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
