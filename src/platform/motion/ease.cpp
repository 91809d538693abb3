/*
 * Maps progress through a move to eased progress with closed-form curves, clamping the input to 0
 * to 1 first so that overshoot lands on the end value.
 */
#include "platform/motion/ease.h"

#include <cmath>

#include "platform/base/math.h"

namespace platform {

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::OutExpo:
            // The formula reaches about 0.999 at t = 1, so the end is returned exactly.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::Default:
            break;
    }
    return t * (2 - t);
}

}  // namespace platform
