#pragma once

#include <array>

namespace minigames::wash {

// The wash's steps in the order they run; each has its own tool, and the tool's number is its step.
enum WashingState : int {
    Blow = 0,     // the dryer blows the leaves off
    Water = 1,    // the water bottle sprays the dirt spots away
    Shampoo = 2,  // the shampoo bottle puts a bubble on every foam spot
    Sponge = 3,   // the sponge turns every bubble into foam while the dirt overlay fades
    Shower = 4,   // the shower rinses the foam away
    Towel = 5,    // the towel dries the car in five strokes
    Comb = 6,     // the comb polishes it in five strokes
};

inline constexpr int kStepCount = 7;
inline constexpr bool IsStep(int state) {
    return state >= Blow && state <= Comb;
}

// Seconds between two hits that count, by tool: a spray works fast, a stroke takes its time.
inline constexpr std::array<float, kStepCount> kHitIntervals = {1.0f, 0.25f, 0.1f, 0.1f, 0.1f, 1.0f, 1.0f};

}  // namespace minigames::wash
