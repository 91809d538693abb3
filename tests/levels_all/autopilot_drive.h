#pragma once

#include <string>

#include "levels/frame/autopilot.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace levels_all_test {

// A small child may take longer than the autopilot, but not three minutes of driving.
inline constexpr double kLongestDriveSeconds = 180;

// How an autopiloted drive of a level went, up to its finish or the moment it could not go on.
struct DriveOutcome {
    bool finished = false;
    double seconds = 0;      // scaled time from the level's start
    float steepestTilt = 0;  // degrees
    std::string failure;     // why it did not finish, with where the car was
};

// The whole game as the executable assembles it, without drawing, with the autopilot in every level.
class AutopilotedGame {
  public:
    AutopilotedGame();
    ~AutopilotedGame();

    platform::Engine& engine() { return test_.engine(); }
    levels::Autopilots& autopilots() { return *autopilots_; }

    // Loads the level and drives it with the autopilot until the finish line, or until the car is
    // stuck, tipped over for good or out of time.
    DriveOutcome DriveToFinish(const std::string& scene);
    // Runs on until the completed panel shows (the celebration takes about 14.4 s); false if it does not.
    bool WaitForCompletedPanel();

  private:
    testing_support::TestEngine test_;
    levels::Autopilots* autopilots_ = nullptr;
};

}  // namespace levels_all_test
