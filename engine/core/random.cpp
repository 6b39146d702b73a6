// Random: the engine's seedable generator and its ranges.
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw uniform; written out so the sequence does not depend on the standard library.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float RandomSource::Range(float min, float max) {
    double unit = static_cast<double>(gen_()) / 4294967295.0;
    return static_cast<float>(min + (max - min) * unit);
}

namespace Random {
int Range(int min, int max) { return Engine::current().random().Range(min, max); }
float Range(float min, float max) { return Engine::current().random().Range(min, max); }
float value() { return Engine::current().random().value(); }
void InitState(std::uint32_t seed) { Engine::current().random().Seed(seed); }
}  // namespace Random

}  // namespace engine
