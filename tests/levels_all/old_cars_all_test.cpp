// Every bonus car of the spin wheel, on a ride as the wheel starts it, driven by the autopilot
// through the last and hardest level of each world a ride can lead to, and of the kids' room too:
// each car must finish each of them in reasonable time, without getting stuck or tipping over.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "autopilot_drive.h"
#include "core/settings/keys.h"
#include "levels/car/car_controller_new.h"
#include "levels/car/old_cars.h"
#include "levels/scene/level_scene.h"
#include "platform/store/settings_store.h"

namespace levels_all_test {
namespace {

using CarAndWorld = std::tuple<std::string_view, std::string_view>;

class EveryBonusCar : public testing::TestWithParam<CarAndWorld> {
  protected:
    AutopilotedGame game_;
};

TEST_P(EveryBonusCar, FinishesTheWorldsLastLevel) {
    const auto [car, theme] = GetParam();
    auto& settings = game_.engine().Get<platform::SettingsStore>();
    settings.SetInt(core::keys::SpinWheelUsed, 1);
    settings.SetString(core::keys::OldCarSelected, car);
    const std::string scene = std::string(theme) + "Level9";

    const DriveOutcome drive = game_.DriveToFinish(scene);
    const auto* driven = game_.engine().FindObjectOfType<levels::CarControllerNew>();
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(driven->gameObject().name(), car) << "the ride drove another car";
    ASSERT_TRUE(drive.finished) << car << ": " << drive.failure;
    EXPECT_LE(drive.seconds, kLongestDriveSeconds);
    std::printf("%s in %s %.1f s (tilted at most %.0f degrees)\n", std::string(car).c_str(), scene.c_str(),
                drive.seconds, drive.steepestTilt);
}

INSTANTIATE_TEST_SUITE_P(Rides, EveryBonusCar,
                         testing::Combine(testing::ValuesIn(levels::kOldCarNames),
                                          testing::ValuesIn(levels::kLevelThemes)),
                         [](const testing::TestParamInfo<CarAndWorld>& info) {
                             return std::string(std::get<0>(info.param)) + "In" +
                                    std::string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace levels_all_test
