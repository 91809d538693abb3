#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace reward_testing {

// One game of the table: how to play it by itself up to a reward, in the game headless and through
// the executable, and how long the celebration that shows the reward lasts from the frame the
// reward is decided.
struct RewardRow {
    std::string game;  // the test's name for it
    int reward = 0;    // the coins the game shows for the result it reaches

    // In the game headless, one engine for every press of the back key.
    struct Headless {
        // Once per engine, before the first scene: the game's autopilot and any scene of the row's own.
        std::function<void(platform::Engine&)> prepare;
        // Before each press: loads the game, whose autopilot then plays on to the reward.
        std::function<void(platform::Engine&)> open;
        double celebrationSeconds = 0;
    } headless;

    // Through the executable, a run of its own for every kill.
    struct Executable {
        // The arguments that play the game by its autopilot, which of the rewards it banks is the
        // row's (1 for the first), and the game seconds within which that one comes.
        std::string arguments;
        int rewardInTheRun = 1;
        double secondsToTheReward = 0;
        double celebrationSeconds = 0;
    } executable;

    // Where the back key leads from the celebration.
    std::string backScene = "MinigamesPage";
};

// Every game that banks a reward, in one table.
std::vector<RewardRow> RewardRows();

// A row by its game's name, in the tests' listings.
inline void PrintTo(const RewardRow& row, std::ostream* out) {
    *out << row.game;
}

}  // namespace reward_testing
