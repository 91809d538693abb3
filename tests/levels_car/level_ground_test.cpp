/*
 * Drives a car with the gas held through real level files and checks that it reaches the finish
 * without tipping over. Each run reads a level's JSON, turns its ground points into an edge
 * collider, spawns the car at the level's start and steps frames until the finish or a time limit.
 */
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "car_fixture.h"

namespace car_testing {
namespace {

// The ground of a level file, as the level scene lays it.
std::vector<Vector2> GroundOf(const nlohmann::json& level) {
    // Each entry is an [x, y] pair, kept in file order because the collider joins neighbouring
    // points.
    std::vector<Vector2> points;
    for (const auto& p : level.at("ground")) points.push_back({p[0].get<float>(), p[1].get<float>()});
    return points;
}

class LevelGroundTest : public CarTest, public ::testing::WithParamInterface<const char*> {};

// The longest level of each theme, driven with the gas held and no jumps, from the start to the finish.
TEST_P(LevelGroundTest, HeldGasReachesTheFinishOnItsWheels) {
    // The parameter is the theme, so "Beach" gives BeachLevel9.json.
    const std::string name = std::string(GetParam()) + "Level9.json";
    const auto file = engine().resources().FindAsset("levels", name);
    ASSERT_TRUE(file.has_value()) << name;
    std::ifstream in(*file);
    const nlohmann::json level = nlohmann::json::parse(in);
    MakeGround(GroundOf(level));
    const float finish = level.at("finish").get<float>();
    const Vector3 start{level["start"][0].get<float>(), level["start"][1].get<float>(), 0};

    levels::CarControllerNew& car = SpawnCar(4, start);
    const platform::RigidBody& body = *car.GetComponent<platform::RigidBody>();
    car.Acceleration();
    float worstTilt = 0;
    int frames = 0;
    // 150 s of game time, so a stuck car ends in a failed check rather than an endless loop.
    const int limit = static_cast<int>(150 / testing_support::TestEngine::kFrameSeconds);
    while (body.position().x < finish && frames++ < limit) {
        test_.StepFrames(1);
        // Dropping the sign first folds both directions into 0 to 180: -350 becomes 350 and then
        // 10.
        float tilt = std::fmod(std::fabs(body.rotation()), 360.0f);
        worstTilt = std::max(worstTilt, tilt > 180 ? 360 - tilt : tilt);
    }

    EXPECT_GE(body.position().x, finish) << name << " after " << frames << " frames";
    EXPECT_LT(worstTilt, 60) << name;
    RecordProperty("seconds", std::to_string(frames * testing_support::TestEngine::kFrameSeconds));
    RecordProperty("worstTilt", std::to_string(worstTilt));
}

INSTANTIATE_TEST_SUITE_P(Themes, LevelGroundTest,
                         ::testing::Values("KidsRoom", "Beach", "Yard", "Streets", "Home", "Farm", "Park"));

}  // namespace
}  // namespace car_testing
