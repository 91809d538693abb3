#pragma once

#include <cstdint>
#include <string_view>

namespace level_gen {

// A small generator of our own (SplitMix64) so that the same seed gives the same level on every
// compiler: the standard distributions are free to differ between library implementations.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // A real in [lo, hi).
    double Uniform(double lo, double hi);
    // An integer in [lo, hi], both ends included.
    int Int(int lo, int hi);
    bool Chance(double probability);

  private:
    std::uint64_t state;
};

// The fixed seed of one level: the theme's name mixed with the level number.
std::uint64_t LevelSeed(std::string_view theme, int level);

}  // namespace level_gen
