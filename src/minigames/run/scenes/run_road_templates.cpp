#include "minigames/run/scenes/run_road_templates.h"

#include <string_view>

#include "minigames/run/game/run_car_controller.h"
#include "platform/motion/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace minigames::run {

namespace {

using platform::Vector2;

// Obstacles stand on the road line; pick-ups float at a car's middle height. Every trigger is smaller
// than its picture, so a car only bumps what it visibly drives into, and narrow enough that a car
// knocked back past an obstacle's centre no longer touches it.
constexpr Vector2 kObstacleBox{0.8f, 0.8f};
constexpr float kObstacleScale = 1.25f;  // of the pictures' natural size, to read beside a 3-unit car
constexpr float kPickupHeight = 0.8f;    // world units above the road line
constexpr Vector2 kPickupBox{0.8f, 0.8f};
constexpr Vector2 kPickupSize{1.3f, 1.3f};

struct RoadObject {
    const char* name;
    const char* sprite;
    bool obstacle;
};
constexpr RoadObject kRoadObjects[] = {
    {"obs1", "Race/Cone", true},       {"obs2", "Race/Tyres", true}, {"obs3", "Run/Barrier", true},
    {"obs4", "Run/Rock", true},        {"acc", "Race/Turbo", false}, {"deacc", "Run/Snail", false},
    {"bone", "Run/BoneBubble", false},
};

platform::SceneObject& BuildRoadObject(platform::Engine& engine, const RoadObject& kind) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& object = engine.CreateObject(kind.name);
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(kind.sprite);
    auto& trigger = object.AddComponent<platform::BoxCollider>();
    trigger.SetTrigger(true);
    if (kind.obstacle) {
        picture.pivot = {0.5f, 0};
        if (const platform::SpriteHandle& sprite = picture.sprite())
            picture.size = sprite->worldSize() * kObstacleScale;
        trigger.SetSize(kObstacleBox);
        trigger.SetOffset({0, kObstacleBox.y / 2});
        object.AddComponent<platform::Animator>().controller = "RunObstacle";
    } else {
        picture.size = kPickupSize;
        trigger.SetSize(kPickupBox);
        trigger.SetOffset({0, kPickupHeight});
        // The picture's centre is the object's origin: lift the picture, not the object, so that the
        // object stays on the lane's road line like the obstacles.
        picture.pivot = {0.5f, -(kPickupHeight - kPickupSize.y / 2) / kPickupSize.y};
        // Growing a little and back from the road line, a pick-up bobs as if it floated.
        object.AddComponent<platform::Animator>().controller = "RunPickup";
    }
    return object;
}

}  // namespace

std::string RunRoadTemplatePath(std::string_view name) {
    return "Prefabs/RunRoad/" + std::string(name);
}

std::vector<std::string> RunObstacleTemplatePaths() {
    std::vector<std::string> paths;
    for (std::string_view name : RunCarController::kObstacleNames) paths.push_back(RunRoadTemplatePath(name));
    return paths;
}

void RegisterRunRoadTemplates(platform::Resources& resources) {
    for (const RoadObject& kind : kRoadObjects) {
        resources.RegisterTemplate(RunRoadTemplatePath(kind.name),
                                   [kind](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildRoadObject(engine, kind);
                                   });
    }
}

}  // namespace minigames::run
