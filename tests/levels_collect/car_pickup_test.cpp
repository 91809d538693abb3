/*
 * Drives a templated car with the gas held along a flat line past a bone, a log and an umbrella,
 * at x = 8, 20 and 35. It checks that the car's own collector takes the coin and that neither prop
 * stops or tips the car.
 */
#include <cmath>

#include "collect_fixture.h"
#include "levels/car/car_controller_new.h"
#include "levels/car/car_templates.h"
#include "levels/collect/obstacle.h"

namespace collect_testing {
namespace {

using platform::SceneObject;

// The real car on flat ground: its collector picks up a bone, it rolls over a log and an umbrella.
TEST_F(CollectTest, DrivingCarCollectsBonesAndRollsOverProps) {
    // The shared fixture registers coin templates only, so the car's are added here before it is
    // instantiated.
    levels::RegisterCarTemplates(engine().resources());
    MakeGround(-20, 80);
    levels::BoneManager& manager = MakeBoneManager();
    levels::BuildBone(engine(), &manager.transform(), 8, 1.0f, "Coin2");
    SceneObject* log =
        levels::BuildProp(engine(), "Obstacle", "Themes/Park/Props/Log", 20, 0, 1.4f, 0.5f, "box");
    levels::BuildProp(engine(), "BeachUmbrella", "Themes/Beach/Props/BeachUmbrella", 35, 0, 2, 2.6f, "box");
    platform::SceneObject* car = engine().Instantiate(levels::CarTemplatePath(2));
    ASSERT_NE(car, nullptr);
    car->transform().SetPosition({0, 1.2f, 0});
    car->GetComponent<levels::CarControllerNew>()->Acceleration();
    const platform::RigidBody& body = *car->GetComponent<platform::RigidBody>();

    float worstTilt = 0;
    // Ends once the car is 20 units past the umbrella, or after 720 frames if something holds it
    // up.
    for (int frame = 0; frame < 60 * 12 && body.position().x < 55; ++frame) {
        test_.StepFrames(1);
        const float tilt = std::fmod(std::fabs(body.rotation()), 360.0f);
        worstTilt = std::max(worstTilt, tilt > 180 ? 360 - tilt : tilt);
    }

    EXPECT_GT(body.position().x, 55) << "the props should not stop the car";
    EXPECT_LT(worstTilt, 60);
    EXPECT_EQ(manager.coinsCollected, 2);
    EXPECT_TRUE(log->GetComponent<levels::Obstacle>()->hit);
    // Several parts of the car can touch the log, yet it sounds once.
    EXPECT_EQ(Plays("obstacle"), 1u);
}

}  // namespace
}  // namespace collect_testing
