// The matching package's shared generator, one per running engine.
#include "matching/common_util2.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/engine.h"

namespace {

struct CommonUtil2Random : engine::Service {
    std::optional<engine::RandomSource> source;
};

}  // namespace

engine::RandomSource& CommonUtil2::random() {
    auto& slot = engine::Engine::current().service<CommonUtil2Random>();
    if (!slot.source) {
        auto seed = static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
        slot.source.emplace(seed);
    }
    return *slot.source;
}
