#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seedable random generator of an engine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform real in [min, max], both ends included.
    float Range(float min, float max);

private:
    std::mt19937_64 generator_;
};

}  // namespace platform
