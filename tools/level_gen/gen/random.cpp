/*
 * Draws reals, integers and yes/no answers from one 64-bit state; each draw goes through Next
 * exactly once, so the order of calls decides the values.
 */
#include "gen/random.h"

namespace level_gen {

std::uint64_t Random::Next() {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Random::Uniform(double lo, double hi) {
    // The top 53 bits fill a double's precision exactly, giving 0 up to just under 1.
    const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

int Random::Int(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo + 1);
    return lo + static_cast<int>(Next() % span);
}

bool Random::Chance(double probability) {
    return Uniform(0.0, 1.0) < probability;
}

std::uint64_t LevelSeed(std::string_view theme, int level) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : theme) {
        // The cast keeps the seed equal whether plain char is signed or not.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash ^ (static_cast<std::uint64_t>(level) * 0x9e3779b97f4a7c15ULL);
}

}  // namespace level_gen
