#include "minigames/run/game/run_rating.h"

#include <cmath>
#include <cstdio>

namespace minigames::run {

RunRating RateRunTime(float seconds) {
    if (seconds < kThreeStarSeconds) return {3, 90, 15, " X 90"};
    if (seconds < kTwoStarSeconds) return {2, 50, 10, " X 50"};
    return {1, 20, 5, " X 20"};
}

void FormatRunClock(float elapsed, std::string& minutes, std::string& seconds) {
    const long whole = elapsed > 0 ? static_cast<long>(std::floor(elapsed)) : 0;
    // Short enough for the strings' own storage: the clock allocates nothing as it ticks.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%ld", whole / 60);
    minutes = buffer;
    std::snprintf(buffer, sizeof buffer, "%02ld", whole % 60);
    seconds = buffer;
}

}  // namespace minigames::run
