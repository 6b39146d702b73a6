// Random: uniform random numbers from a seedable generator.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers from a seedable generator (the same seed gives the same draws everywhere).
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 5489u) : gen_(seed) {}
    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    // An int in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

namespace Random {
int Range(int min, int max);
float Range(float min, float max);
float value();
void InitState(std::uint32_t seed);
}  // namespace Random

}  // namespace engine
