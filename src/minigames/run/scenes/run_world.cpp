#include "minigames/run/scenes/run_world.h"

#include <string>

#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/camera/race_parallax_effect.h"
#include "minigames/race/camera/race_parallax_effect_trees.h"
#include "minigames/run/game/run_car_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::run {

namespace {

using platform::Vector2;
using platform::Vector3;

// Half the view's height: the road fills the lower two thirds, hills and sky the rest, and a car
// (3.2 units long) sees well over a second of road ahead at normal speed.
constexpr float kViewHalfHeight = 6.5f;
constexpr float kCameraDepth = -10;
// The view's centre stays this far ahead of the car (plus the screen's aspect on wide screens), so
// that the car drives on the left and the road ahead fills the screen.
constexpr float kCameraLead = 7.5f;

// The road tile (24 × 8.2 units), drawn as the race's with lanes for one car: a grass verge and a kerb
// along its top (0.6 units), three lanes 2.4 units deep, the car's tyres 0.7 units above a lane's
// lower edge. It stands on the view's bottom edge.
constexpr Vector2 kRoadTile{24, 8.2f};
constexpr float kRoadTileY = -kViewHalfHeight + kRoadTile.y / 2;
constexpr float kRoadTop = kRoadTileY + kRoadTile.y / 2;
constexpr float kLaneDepth = 2.4f;
constexpr float kFirstLaneLine = kRoadTop - 0.6f - kLaneDepth + 0.7f;
constexpr int kRoadTiles = 3;

// The far hills (24 × 5 units) drift with the camera, tucked behind the road's top edge.
constexpr float kHillsWidth = 24;
constexpr float kHillsY = kRoadTop + 1.7f;
constexpr float kHillsFollow = 0.85f;
// Trees and bushes on the verge, which come round again once they have left the view.
constexpr float kVergeY = kRoadTop - 0.15f;
struct VergeDecoration {
    const char* sprite;
    float x;
};
constexpr VergeDecoration kVerge[] = {{"Race/Tree", 3},  {"Race/Bush", 9},  {"Race/Tree", 15},
                                      {"Race/Tree", 22}, {"Race/Bush", 27}, {"Race/Tree", 33}};

// The car holder's trigger: the car's body between its wheels, narrower than the car's picture.
constexpr Vector2 kCarBox{2.6f, 1.0f};
constexpr float kCarBoxHeight = 0.6f;
constexpr Vector3 kDizzyAt{0.1f, 2.5f, 0};
constexpr Vector3 kShieldAt{0, -0.25f, 0};
constexpr Vector2 kShieldSize{4, 3.2f};
constexpr Vector3 kSpeedLinesAt{-2.3f, 0.9f, 0};
constexpr int kCarEffectsBehind = 5, kCarEffectsInFront = 20;

constexpr Vector2 kFinishBox{1, 8};
constexpr Vector2 kFinishFlagAt{1.2f, kRoadTop - 0.2f};

void AddPicture(platform::SceneObject& object, std::string_view sprite, std::string_view layer, int order,
                Vector2 pivot = {0.5f, 0.5f}) {
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.SetSortingLayerName(layer);
    picture.sortingOrder = order;
    picture.pivot = pivot;
}

// A strip of equal tiles from x = left, recycled by its RaceParallaxEffect as the camera moves.
void BuildStrip(platform::Engine& engine, std::string_view name, std::string_view sprite, float y,
                float tileWidth, float left, int tiles, std::string_view layer, float follow) {
    platform::SceneObject& strip = engine.CreateObject(std::string(name));
    strip.transform().SetLocalPosition({0, y, 0});
    for (int i = 0; i < tiles; ++i) {
        platform::SceneObject& tile = engine.CreateObject(std::string(name) + "Tile", &strip.transform());
        tile.transform().SetLocalPosition({left + i * tileWidth, 0, 0});
        AddPicture(tile, sprite, layer, 0);
    }
    auto& effect = strip.AddComponent<race::RaceParallaxEffect>();
    effect.parallax = follow > 0;
    effect.parallaxSpeed = follow;
}

void BuildScenery(platform::Engine& engine) {
    const float left = RunWorld::kCarStartX - kRoadTile.x / 2;
    BuildStrip(engine, "Hills", "Race/Hills", kHillsY, kHillsWidth, left, kRoadTiles, "Background",
               kHillsFollow);
    for (const VergeDecoration& decoration : kVerge) {
        platform::SceneObject& plant = engine.CreateObject("Verge");
        plant.transform().SetLocalPosition({RunWorld::kCarStartX + decoration.x, kVergeY, 0});
        AddPicture(plant, decoration.sprite, "Parallax", 0, {0.5f, 0});
        plant.AddComponent<race::RaceParallaxEffectTrees>();
    }
    BuildStrip(engine, "Road", "Run/Road", kRoadTileY, kRoadTile.x, left, kRoadTiles, "Ground", 0);
}

platform::SceneObject& BuildEffect(platform::Engine& engine, platform::Transform& holder,
                                   std::string_view name, std::string_view sprite, Vector3 at, int order) {
    platform::SceneObject& effect = engine.CreateObject(std::string(name), &holder);
    effect.transform().SetLocalPosition(at);
    AddPicture(effect, sprite, "BottomLane", order, {0.5f, 0});
    effect.SetActive(false);
    return effect;
}

RunCarController& BuildCarHolder(platform::Engine& engine, float laneLine) {
    platform::SceneObject& holder = engine.CreateObject("CarHolder");
    holder.transform().SetLocalPosition({RunWorld::kCarStartX, laneLine, 0});
    // Moved by its own code, never by forces: a body only so that the road's triggers see it.
    auto& body = holder.AddComponent<platform::RigidBody>();
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    auto& box = holder.AddComponent<platform::BoxCollider>();
    box.SetSize(kCarBox);
    box.SetOffset({0, kCarBoxHeight});
    box.SetTrigger(true);

    auto& car = holder.AddComponent<RunCarController>();
    car.baseSpeed = RunWorld::kCarSpeed;
    car.dizzyEffect =
        BuildEffect(engine, holder.transform(), "Dizzy", "Race/Dizzy", kDizzyAt, kCarEffectsInFront);
    platform::SceneObject& shield =
        BuildEffect(engine, holder.transform(), "Shield", "Run/Shield", kShieldAt, kCarEffectsInFront);
    shield.GetComponent<platform::SpriteRenderer>()->size = kShieldSize;
    car.shieldEffect = shield;
    car.speedEffect = BuildEffect(engine, holder.transform(), "SpeedLines", "Race/SpeedLines", kSpeedLinesAt,
                                  kCarEffectsBehind);
    return car;
}

void BuildFinish(platform::Engine& engine) {
    platform::SceneObject& finish = engine.CreateObject(std::string(RunCarController::kFinishName));
    finish.transform().SetLocalPosition({RunWorld::kFinishX, kRoadTileY, 0});
    AddPicture(finish, "Run/FinishStripe", "Ground", 1);
    auto& trigger = finish.AddComponent<platform::BoxCollider>();
    trigger.SetSize(kFinishBox);
    trigger.SetTrigger(true);

    platform::SceneObject& flag = engine.CreateObject("FinishFlag");
    flag.transform().SetLocalPosition({RunWorld::kFinishX + kFinishFlagAt.x, kFinishFlagAt.y, 0});
    AddPicture(flag, "Level/FinishFlag", "Parallax", 1, {0.5f, 0});
}

}  // namespace

RunWorld BuildRunWorld(platform::Engine& engine) {
    RunWorld world;
    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    auto& follow = cameraObject.AddComponent<race::RaceCameraController>();
    follow.moveAhead = kCameraLead;
    follow.moveAheadWidescreen = true;
    // Where the following camera settles behind a car at normal speed: its lead, widened as its own
    // start will widen it, less the distance it trails a moving target by.
    const float aspect = camera.aspect();
    const float lead = kCameraLead + (aspect > race::RaceCameraController::kWidescreenAspect ? aspect : 0) -
                       RunWorld::kCarSpeed / race::RaceCameraController::kFollowRate;
    cameraObject.transform().SetLocalPosition({RunWorld::kCarStartX + lead, 0, kCameraDepth});
    world.camera = &cameraObject;
    world.cameraController = &follow;

    BuildScenery(engine);
    for (int lane = 0; lane < 3; ++lane) {
        platform::SceneObject& object = engine.CreateObject("Lane" + std::to_string(lane));
        object.transform().SetLocalPosition({0, kFirstLaneLine - lane * kLaneDepth, 0});
        world.lanes[static_cast<std::size_t>(lane)] = &object;
    }
    world.car = &BuildCarHolder(engine, world.lanes.back()->transform().position().y);
    world.carHolder = &world.car->gameObject();
    follow.target = world.carHolder;
    BuildFinish(engine);
    return world;
}

}  // namespace minigames::run
