// What is drawn for a car stays in that car's own lane: the arrow over the child's car before the
// start, the dizzy stars of a bumped car and a car at the top of its jump never reach into the car
// of another lane, and a bumped driver's face shows the bump.
#include <algorithm>
#include <vector>

#include "minigames/race/cars/race_car.h"
#include "minigames/race/cars/race_wheel_spin.h"
#include "race_car_fixture.h"

namespace race_testing {
namespace {

using minigames::race::RaceCar;

struct Span {
    float bottom, top;  // world y
};

// The lane's own band of road: from its lower edge, under its cars' tyres, to the edge of the lane
// above, under the tyres of the car there.
Span LaneBand(int lane) {
    const float tyres = course::kLaneY[static_cast<std::size_t>(lane)];
    return {tyres - 0.5f, tyres + course::kLaneSpacing - 0.5f};
}

Span SpanOf(const platform::SpriteRenderer& picture) {
    const platform::Bounds box = picture.bounds();
    return {box.min().y, box.max().y};
}

// Where a picture is drawn. A wheel is round: turning, it covers no more than its own size (its box,
// rotated, would).
platform::Bounds Drawn(const platform::SpriteRenderer& picture) {
    if (!picture.gameObject().GetComponent<minigames::race::RaceWheelSpin>()) return picture.bounds();
    const platform::Vector2 size = picture.drawnSize();
    return {picture.transform().position(), {size.x, size.y, 0}};
}

bool Overlap(const platform::Bounds& a, const platform::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

class RaceOwnLaneTest : public RaceCarTest {
  protected:
    // Every picture drawn for the car in `lane` at the moment: its model, its effects.
    std::vector<platform::SpriteRenderer*> PicturesOf(int lane) {
        std::vector<platform::SpriteRenderer*> pictures;
        Car(lane).gameObject().GetComponentsInChildren(pictures);
        std::erase_if(pictures, [](const platform::SpriteRenderer* picture) {
            return !picture->enabled() || !picture->sprite();
        });
        return pictures;
    }
    // No picture of `lane`'s car covers a picture of another lane's car.
    ::testing::AssertionResult CoversNoOtherCar(int lane) {
        for (const platform::SpriteRenderer* own : PicturesOf(lane)) {
            for (int other = 0; other < 3; ++other) {
                if (other == lane) continue;
                for (const platform::SpriteRenderer* theirs : PicturesOf(other)) {
                    if (Overlap(Drawn(*own), Drawn(*theirs)))
                        return ::testing::AssertionFailure()
                               << own->gameObject().name() << " of lane " << lane << " covers "
                               << theirs->gameObject().name() << " of lane " << other;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult InOwnLane(const platform::SceneObject& effect, int lane) {
        const Span span = SpanOf(*effect.GetComponent<platform::SpriteRenderer>());
        const Span band = LaneBand(lane);
        if (span.bottom >= band.bottom && span.top <= band.top) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << effect.name() << " spans " << span.bottom << " to " << span.top << ", lane " << lane << " "
               << band.bottom << " to " << band.top;
    }
};

TEST_F(RaceOwnLaneTest, TheArrowOverTheChildsCarStaysInItsLaneWhileItBobs) {
    Load();
    test.StepSeconds(4);  // every car at its spot, side by side
    const platform::SceneObject& marker =
        Player().transform().GetChild(0)->GetChild(RaceCar::kStartMarkerChild)->gameObject();
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(marker.activeInHierarchy());
        ASSERT_TRUE(InOwnLane(marker, kPlayer));
        ASSERT_TRUE(CoversNoOtherCar(kPlayer));
        test.StepFrames(1);
    }
}

class RaceBumpedLaneTest : public RaceOwnLaneTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaceBumpedLaneTest, ABumpedCarsStarsAndSurprisedFaceAreItsOwn) {
    const int lane = GetParam();
    StartOnAnEmptyRoad();
    RaceCarController& car = Car(lane);
    // The cars side by side, the bumped one with an obstacle just ahead.
    for (int other = 0; other < 3; ++other) MoveTo(Car(other), X(car));
    platform::SceneObject* obstacle = Ahead(kStoppers, lane, 0.05f);
    ASSERT_NE(obstacle, nullptr);
    obstacle->transform().GetChild(2)->gameObject().SetActive(false);  // no jump marker: it runs in
    ASSERT_TRUE(StepUntil([&] { return car.dizzyEffect->activeSelf(); }, 1));
    EXPECT_EQ(Face(car), car.carSprites[RaceCar::kFaceJump]);
    for (int frame = 0; frame < 60; ++frame) {
        test.StepFrames(1);
        ASSERT_TRUE(InOwnLane(*car.dizzyEffect, lane));
        ASSERT_TRUE(CoversNoOtherCar(lane));
    }
    EXPECT_EQ(Face(car), car.carSprites[RaceCar::kFaceJump]) << "for as long as the car stands";
    test.StepSeconds(1.1);
    EXPECT_FALSE(car.dizzyEffect->activeSelf());
    EXPECT_EQ(Face(car), car.carSprites[RaceCar::kFaceNormal]) << "back to driving";
}

INSTANTIATE_TEST_SUITE_P(Lanes, RaceBumpedLaneTest, ::testing::Values(0, 1, 2));

TEST_F(RaceOwnLaneTest, AJumpNeverCoversTheCarInTheLaneAbove) {
    StartOnAnEmptyRoad();
    // The child's car jumps beside the middle car; the middle car, far behind, takes every marker's
    // jump, here beside the top car.
    MoveTo(Car(kMiddle), X(Player()));
    Tap();
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_TRUE(CoversNoOtherCar(kPlayer));
        test.StepFrames(1);
    }
    Player().moving = false;
    MoveTo(Player(), 60);
    MoveTo(Car(kMiddle), 40);
    MoveTo(Car(kTop), 40);
    Car(kTop).moving = false;
    ASSERT_NE(Ahead(kStoppers, kMiddle, 2), nullptr);
    float highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, Y(Car(kMiddle)) - Car(kMiddle).initialPos.y);
        MoveTo(Car(kTop), X(Car(kMiddle)));
        ASSERT_TRUE(CoversNoOtherCar(kMiddle));
    }
    EXPECT_GT(highest, 1.4f) << "the middle car jumped";
}

}  // namespace
}  // namespace race_testing
