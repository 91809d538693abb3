#include "platform/base/random.h"

#include <cmath>

namespace platform {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution excludes its upper end; widen it by one representable step.
    std::uniform_real_distribution<float> pick(min, std::nextafter(max, max + 1.0f));
    return std::min(pick(generator_), max);
}

}  // namespace platform
