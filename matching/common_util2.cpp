// The matching package's shared generator, one per running engine.
#include "engine/core/service.h"
#include "matching/common_util2.h"

#include <cstdint>
#include <limits>
#include <optional>


namespace {

// Keeps one generator in an engine service and seeds it on the first call to random(). Later calls
// return the same generator, so its sequence runs on across all shuffles.
struct CommonUtil2Random : engine::Service {
    std::optional<engine::RandomSource> source;
};

}  // namespace

engine::RandomSource& CommonUtil2::random() {
    auto& slot = engine::service<CommonUtil2Random>();
    if (!slot.source) {
        auto seed = static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
        slot.source.emplace(seed);
    }
    return *slot.source;
}
