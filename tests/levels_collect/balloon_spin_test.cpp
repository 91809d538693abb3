#include <cmath>
#include <vector>

#include "collect_fixture.h"
#include "levels/collect/baloon.h"

namespace collect_testing {
namespace {

using platform::SceneObject;

class BalloonSpinTest : public CollectTest {
  protected:
    BalloonSpinTest() {
        MakeBoneManager();
        levels::BuildBalloonCelebration(engine(), &canvas_->transform());
    }
};

// The launch's spin has to show as a slow tumble: every balloon turns, both ways occur, and none
// whirls faster than a child can follow.
TEST_F(BalloonSpinTest, EveryBalloonTumblesGentlyAsItRises) {
    std::vector<SceneObject*> balloons = engine().FindAllWithTag("Baloon");
    ASSERT_EQ(balloons.size(), 10u);
    std::vector<float> startRotation;
    for (SceneObject* b : balloons) startRotation.push_back(b->transform().rotation());

    test_.StepSeconds(1);

    int clockwise = 0;
    int counterClockwise = 0;
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const float turned = balloons[i]->transform().rotation() - startRotation[i];
        EXPECT_GT(std::abs(turned), 3) << "balloon " << i;
        EXPECT_LT(std::abs(turned), 20) << "balloon " << i;
        const float spin = balloons[i]->GetComponent<platform::RigidBody>()->angularVelocity();
        EXPECT_GT(turned * spin, 0) << "balloon " << i << " stopped or turned back";
        (turned > 0 ? counterClockwise : clockwise) += 1;
    }
    EXPECT_GT(clockwise, 0);
    EXPECT_GT(counterClockwise, 0);
}

}  // namespace
}  // namespace collect_testing
