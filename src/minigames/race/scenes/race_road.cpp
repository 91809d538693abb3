#include <string>
#include <string_view>

#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_course.h"
#include "minigames/race/scenes/race_parts.h"
#include "platform/motion/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

namespace {

using platform::Vector2;

// Drawing order within a lane's layer: pick-ups and obstacles behind the cars (10 to 12), the speed
// lines behind the car's body, the dizzy stars and hit visuals in front of it. Mud's splash is moved
// further forward by the race (RaceGameplayController::kMudSplashOrder).
constexpr int kObstacleOrder = 5, kPickupOrder = 5, kSpeedLinesOrder = 9, kHitOrder = 20, kDizzyOrder = 40;

constexpr Vector2 kPickupBoxSize{0.8f, 1.6f};
constexpr Vector2 kPickupBoxOffset{0, 0.9f};
constexpr Vector2 kPickupSize{1, 1};
// Effects on a car object, from the point under its middle.
// The dizzy stars circle just over the tallest driver (2.4) and below the lane above (3.5).
constexpr Vector2 kDizzyAt{0.2f, 2.4f}, kDizzySize{2, 0.89f};
constexpr Vector2 kSpeedLinesAt{-2.1f, 0.75f}, kSpeedLinesSize{1.4f, 0.96f};

// The finish line reaches across every lane and well above a jump; its stripe matches the road.
constexpr Vector2 kFinishBoxSize{0.4f, 16};
constexpr float kFinishStripeWidth = 1;
constexpr Vector2 kFinishFlagSize{0.9f, 3};
// A lane's medal pops up just past the line, within its own lane's band of road (a medal over the car's
// head would stand in the lane above), in front of the car that has just crossed.
constexpr float kMedalAfterLine = 1.2f, kMedalAboveLane = 1.2f;
constexpr Vector2 kMedalWorldSize{1.2f, 1.5f};

constexpr const char* kCarNames[] = {"RivalCarTop", "RivalCarMiddle", "PlayerCar"};

platform::SpriteRenderer& AddPicture(platform::SceneObject& object, std::string_view sprite,
                                     std::string_view sortingLayer, int order) {
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    if (!sprite.empty()) picture.SetSprite(sprite);
    picture.SetSortingLayerName(sortingLayer);
    picture.sortingOrder = order;
    picture.pivot = {0.5f, 0};
    return picture;
}

platform::BoxCollider& AddTrigger(platform::SceneObject& object, Vector2 size, Vector2 offset) {
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(true);
    return box;
}

platform::SceneObject& AddChild(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                                Vector2 at) {
    platform::SceneObject& child = engine.CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0});
    return child;
}

// An obstacle waiting to be dressed: its look, kind and shift are the race's to choose. Its children
// are the two hit visuals (the player's first), then the computer cars' jump marker.
void BuildObstacle(platform::Engine& engine, platform::SceneObject& lane, std::string_view layer, float x) {
    platform::SceneObject& obstacle = AddChild(engine, lane, "Obstacle", {x, 0});
    AddPicture(obstacle, {}, layer, kObstacleOrder);
    AddTrigger(obstacle, course::kObstacleBoxSize, course::kObstacleBoxOffset);
    obstacle.AddComponent<platform::Animator>().controller = "RaceObstacle";
    for (const char* hit : {"PlayerHit", "RivalHit"}) {
        platform::SceneObject& visual = AddChild(engine, obstacle, hit, {0, 0});
        AddPicture(visual, {}, layer, kHitOrder);
        visual.SetActive(false);
    }
    platform::SceneObject& marker = AddChild(engine, obstacle, "AITrigger", {course::kJumpMarkerX, 0});
    AddTrigger(marker, course::kJumpMarkerSize, {0, course::kJumpMarkerSize.y / 2});
}

void BuildLanes(platform::Engine& engine, RaceGameplayController& race) {
    for (int lane = 0; lane < 3; ++lane) {
        platform::SceneObject& object =
            engine.CreateObject(std::string(RaceGameplayController::kLaneLayers[lane]));
        object.transform().SetLocalPosition({0, course::kLaneY[lane], 0});
        for (float x : course::kObstacleX)
            BuildObstacle(engine, object, RaceGameplayController::kLaneLayers[lane], x);
        race.lanes.emplace_back(object);
    }
    auto& sprites = platform::SpriteCache::Of(engine);
    for (const char* look : {"Race/Cone", "Race/Mud", "Race/Tyres"})
        race.obstacleSprites.push_back(sprites.Load(look));
    for (const char* hit : {"Race/ConeHit", "Race/MudSplash", "Race/TyresHit"})
        race.obstacleHitSprites.push_back(sprites.Load(hit));
}

void BuildSpeedPickups(platform::Engine& engine, RaceGameplayController& race) {
    platform::SceneObject& holder = engine.CreateObject("SpeedPickups");
    for (std::size_t j = 0; j < course::kPickups.size(); ++j) {
        const course::PickupSpot spot = course::kPickups[j];
        // The race spreads the pick-ups 80 × j apart; this is where that puts each on its spot.
        const float authoredX = spot.x - RaceGameplayController::kPickupSpacing * static_cast<float>(j);
        platform::SceneObject& pickup =
            AddChild(engine, holder, "SpeedPickup", {authoredX, course::kLaneY[spot.lane]});
        AddTrigger(pickup, kPickupBoxSize, kPickupBoxOffset);
        platform::SceneObject& picture = AddChild(engine, pickup, "Picture", {0, kPickupBoxOffset.y});
        AddPicture(picture, "Race/Turbo", RaceGameplayController::kLaneLayers[spot.lane], kPickupOrder).size =
            kPickupSize;
        picture.AddComponent<platform::Animator>().controller = "RacePickup";
    }
    race.speedPickupsHolder = holder;
}

void BuildFinishLine(platform::Engine& engine, RaceGameplayController& race) {
    platform::SceneObject& finish = engine.CreateObject("road-finish");
    finish.transform().SetLocalPosition({course::kFinishX, 0, 0});
    AddTrigger(finish, kFinishBoxSize, {0, 0});
    platform::SceneObject& stripe = AddChild(engine, finish, "FinishStripe", {0, course::kRoadBottom});
    AddPicture(stripe, "Race/FinishStripe", "Ground", 1).size =
        Vector2{kFinishStripeWidth, course::kRoadTop - course::kRoadBottom};
    platform::SceneObject& flag = AddChild(engine, finish, "FinishFlag", {-0.3f, course::kRoadTop - 0.45f});
    AddPicture(flag, "Level/FinishFlag", "Props", 1).size = kFinishFlagSize;

    for (int lane = 0; lane < 3; ++lane) {
        platform::SceneObject& display = engine.CreateObject("FinishNumbers" + std::to_string(lane));
        display.transform().SetLocalPosition(
            {course::kFinishX + kMedalAfterLine, course::kLaneY[lane] + kMedalAboveLane, 0});
        for (int place = 1; place <= 3; ++place) {
            platform::SceneObject& medal = AddChild(engine, display, "Place" + std::to_string(place), {0, 0});
            auto& picture = AddPicture(medal, "Race/Medal" + std::to_string(place), "Foreground", 0);
            picture.size = kMedalWorldSize;
            picture.pivot = {0.5f, 0.5f};
            medal.AddComponent<platform::Animator>().controller = "PanelPop";
            medal.SetActive(false);
        }
        display.SetActive(false);
        race.finishNumbersHolders.emplace_back(display);
    }
}

// A car object of `lane`: the body that meets the road's triggers at its front bumper, and its
// effects. The race copies the car's model in as its first child.
void BuildCar(platform::Engine& engine, RaceGameplayController& race, int lane) {
    const std::string_view layer = RaceGameplayController::kLaneLayers[lane];
    platform::SceneObject& car = engine.CreateObject(kCarNames[lane]);
    car.transform().SetLocalPosition({course::kStartX, course::kLaneY[lane], 0});
    // A body of its own lets its box meet the road's triggers; the car moves it, nothing else does.
    auto& body = car.AddComponent<platform::RigidBody>();
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    auto& box = car.AddComponent<platform::BoxCollider>();
    box.SetSize(course::kCarBoxSize);
    box.SetOffset(course::kCarBoxOffset);

    platform::SceneObject& dizzy = AddChild(engine, car, "Dizzy", kDizzyAt);
    AddPicture(dizzy, "Race/Dizzy", layer, kDizzyOrder).size = kDizzySize;
    dizzy.AddComponent<platform::Animator>().controller = "RaceDizzy";
    dizzy.SetActive(false);
    platform::SceneObject& whoosh = AddChild(engine, car, "SpeedLines", kSpeedLinesAt);
    AddPicture(whoosh, "Race/SpeedLines", layer, kSpeedLinesOrder).size = kSpeedLinesSize;
    whoosh.AddComponent<platform::Animator>().controller = "RaceWhoosh";
    whoosh.SetActive(false);

    auto& controller = car.AddComponent<RaceCarController>();
    controller.isPlayerCar = lane == RaceGameplayController::kPlayerLane;
    controller.laneNo = lane;
    controller.dizzyEffect = dizzy;
    controller.speedEffect = whoosh;
    race.raceCars.emplace_back(controller);
}

}  // namespace

void BuildRaceRoad(platform::Engine& engine, RaceGameplayController& race) {
    BuildLanes(engine, race);
    BuildSpeedPickups(engine, race);
    BuildFinishLine(engine, race);
    for (int lane = 0; lane < 3; ++lane) BuildCar(engine, race, lane);
}

}  // namespace minigames::race
