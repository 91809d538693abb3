#pragma once

#include <string>

namespace minigames::run {

// What a finished run earns by its time on the clock: stars, coins added to the balance, the
// panel's caption and how many coin pictures fly into the counter.
struct RunRating {
    int stars = 0;
    int coins = 0;
    int coinFlights = 0;
    const char* caption = "";
};

// Below these times (seconds) a run earns three stars, else below the second two, else one.
inline constexpr float kThreeStarSeconds = 70.99f;
inline constexpr float kTwoStarSeconds = 90.99f;

RunRating RateRunTime(float seconds);

// The clock's two parts for `elapsed` seconds of run: whole minutes ("2") and the whole seconds of the
// minute with a leading zero ("05"); shown as minutes + " : " + seconds.
void FormatRunClock(float elapsed, std::string& minutes, std::string& seconds);

}  // namespace minigames::run
