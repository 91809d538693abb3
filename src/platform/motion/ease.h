#pragma once

namespace platform {

// Easing curves: progress t from 0 to 1 in, eased progress out (0 at 0, 1 at 1).
// Default is a quadratic ease-out: quick to react, soft to land, for moves nobody gave an ease.
enum class Ease { Default, Linear, InQuart, OutQuart, InOutQuart, OutExpo };

float Evaluate(Ease ease, float t);

}  // namespace platform
