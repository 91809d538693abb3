#pragma once

#include <cstdint>

namespace platform {
class SettingsStore;
}  // namespace platform

namespace core {

// A reward banked in the frame it is won and shown on the coin counter only as its coins land there:
// whatever happens after the win (the back key, a closed window, a dead battery) the coins are kept,
// once, and the counter still counts them in as the game shows them, one flight at a time (the wash,
// the memory game) or all at once when the last has flown (the race, the run).
class BankedReward {
  public:
    // Banks `coins` at once (AddToCoinCount); they wait for their flights to reach the counter.
    void Bank(platform::SettingsStore& settings, std::int32_t coins);
    // `coins` of what was banked reached the counter; returns the count it shows now.
    std::int32_t Land(const platform::SettingsStore& settings, std::int32_t coins);
    // What the counter shows: the stored count, less the coins still on their way.
    std::int32_t Shown(const platform::SettingsStore& settings) const;

  private:
    std::int32_t onTheWay_ = 0;
};

}  // namespace core
