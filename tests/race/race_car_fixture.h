#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "race_fixture.h"

namespace race_testing {

// Obstacles that stop a car; mud slows it.
constexpr std::array<std::string_view, 2> kStoppers = {"0", "2"};
constexpr std::array<std::string_view, 1> kMud = {"1"};

class RaceCarTest : public RaceTest {
  public:
    // The race under way with the road ahead of the player's car cleared, so that each test puts in
    // its way only what it means to.
    void StartOnAnEmptyRoad() {
        StartRace();
        for (const auto& lane : Race().lanes) {
            for (platform::Transform* obstacle : lane->transform().children())
                obstacle->SetPosition({obstacle->position().x + 1000, obstacle->position().y, 0});
        }
        for (platform::Transform* pickup : Race().speedPickupsHolder->transform().children())
            pickup->SetPosition({pickup->position().x + 1000, pickup->position().y, 0});
    }
    // A road object of one of `kinds` brought to `lane`, `ahead` units in front of that lane's car's
    // bumper; the kinds are tried in order, as the race dressed its obstacles at random.
    platform::SceneObject* Ahead(std::span<const std::string_view> kinds, int lane, float ahead) {
        const float bumper = X(Car(lane)) + course::kCarBoxOffset.x + course::kCarBoxSize.x / 2;
        for (std::string_view kind : kinds) {
            if (auto* object = ObstacleInLane(kind, lane, bumper + ahead + course::kObstacleBoxSize.x / 2))
                return object;
        }
        ADD_FAILURE() << "the race dressed none of the kinds asked for";
        return nullptr;
    }
    platform::SceneObject& PickupAhead(int lane, float ahead) {
        platform::Transform& pickup = *Race().speedPickupsHolder->transform().GetChild(0);
        const float bumper = X(Car(lane)) + course::kCarBoxOffset.x + course::kCarBoxSize.x / 2;
        pickup.SetPosition({bumper + ahead + 0.4f, course::kLaneY[static_cast<std::size_t>(lane)], 0});
        return pickup.gameObject();
    }
    template <typename Condition>
    bool StepUntil(Condition done, double seconds) {
        return test.StepUntil(done, seconds);
    }
    std::size_t ObstacleSounds() {
        return Plays("race_obstacle_1") + Plays("race_obstacle_2") + Plays("race_obstacle_3");
    }
    const platform::SpriteHandle& Face(RaceCarController& car) { return car.thisSpriteRenderer->sprite(); }
    // The highest the car gets over the next `seconds`, above its lane.
    float HighestOver(RaceCarController& car, double seconds) {
        float highest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            test.StepFrames(1);
            highest = std::max(highest, Y(car) - car.initialPos.y);
        }
        return highest;
    }
};

}  // namespace race_testing
