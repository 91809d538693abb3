#include <string>
#include <string_view>

#include "core/effects/particle_burst.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "minigames/wash/scenes/wash_layout.h"
#include "minigames/wash/scenes/wash_parts.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/press_area.h"

namespace minigames::wash {

namespace {

using platform::Vector2;

constexpr std::string_view kToolLayer = "Foreground";
constexpr int kToolOrder = 10;
// A press this near the tool's middle picks it up, at every screen shape: a small child's fingertip
// and the slack of its aim (canvas units, 1080 to the screen's height).
constexpr float kGripCanvasUnits = 160;

// How one tool's child effect looks: what it throws, which way (degrees) and how much.
struct Spray {
    const char* sprite;
    // Angles turn anticlockwise from the right: the dryer's 180 blows left, towards its contact
    // area at x -1.7, and the shower's 270 falls to its area at y -1.6. Keep the direction and the
    // area in step when changing either.
    float direction, spread, rate;
    float minSpeed, maxSpeed;
    float minSize, maxSize;
    float lifetime;
    Vector2 gravity;
    float growth;  // size at the end of a particle's life
};

// One tool: its picture and its box (its own contact area, and where a press takes it beyond the
// 160 × 160 canvas units around its middle), and, for the four that spray, the contact area of the
// spray on the first child (world units from the tool's middle, which is where the finger holds it).
struct ToolLook {
    const char* name;
    const char* sprite;
    Vector2 size;
    // Size of the trigger on the tool itself, a little smaller than the picture.
    Vector2 grip;
    // When false, the two spray fields below stay zero and the child gets no trigger, so the grip
    // box is the tool's one contact area. The particle effect is still built, at the tool's
    // middle.
    bool sprays;
    Vector2 sprayAt;
    Vector2 sprayArea;
    Spray effect;
};

// The rows must stand in step order, because BuildTools uses the step number as the index. A row
// too few would still compile and leave null names, which std::string cannot be built from.
constexpr ToolLook kTools[kStepCount] = {
    {"Dryer",
     "Wash/Tools/Dryer",
     {2.2f, 1.8f},
     {1.8f, 1.4f},
     true,
     {-1.7f, 0.25f},
     {1.5f, 1.3f},
     {"Wash/Puff", 180, 25, 18, 4, 6, 0.25f, 0.4f, 0.5f, {0, 0}, 2.2f}},
    {"WaterBottle",
     "Wash/Tools/WaterBottle",
     {1.5f, 2.2f},
     {1.1f, 1.8f},
     true,
     {-1.25f, 0.5f},
     {1.1f, 1.1f},
     {"Wash/Drop", 195, 20, 30, 5, 7, 0.12f, 0.2f, 0.45f, {0, -5}, 1}},
    {"ShampooBottle",
     "Wash/Tools/ShampooBottle",
     {1.4f, 2.1f},
     {1.0f, 1.7f},
     true,
     {-1.0f, 0.55f},
     {1.0f, 1.0f},
     {"Wash/Bubble1", 200, 35, 12, 2, 3, 0.2f, 0.35f, 0.6f, {0, 0}, 1.3f}},
    {"Sponge",
     "Wash/Tools/Sponge",
     {1.7f, 1.2f},
     {1.5f, 1.0f},
     false,
     {},
     {},
     {"Wash/Bubble2", 90, 360, 10, 0.5f, 1, 0.15f, 0.3f, 0.7f, {0, 0}, 1.2f}},
    {"Shower",
     "Wash/Tools/Shower",
     {1.8f, 2.0f},
     {1.4f, 1.4f},
     true,
     {-0.1f, -1.6f},
     {1.5f, 1.8f},
     {"Wash/Drop", 270, 25, 40, 5, 7, 0.12f, 0.2f, 0.4f, {0, -6}, 1}},
    {"Towel",
     "Wash/Tools/Towel",
     {1.9f, 1.4f},
     {1.7f, 1.2f},
     false,
     {},
     {},
     {"Wash/Puff", 90, 60, 6, 0.4f, 0.8f, 0.2f, 0.3f, 0.8f, {0, 0}, 1.8f}},
    {"Comb",
     "Wash/Tools/Comb",
     {2.1f, 0.9f},
     {1.9f, 0.8f},
     false,
     {},
     {},
     {"Wash/Sparkle", 90, 360, 10, 0.4f, 1, 0.2f, 0.35f, 0.6f, {0, 0}, 0.2f}},
};

// A trigger reports overlaps without pushing, so a tool can pass over the car while its contacts
// are still noticed.
platform::BoxCollider& Trigger(platform::SceneObject& object, Vector2 size) {
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

platform::ParticleSystem& AddSpray(platform::SceneObject& object, const Spray& spray) {
    auto& effect = object.AddComponent<platform::ParticleSystem>();
    effect.SetSprite(spray.sprite);
    effect.SetSortingLayerName(kToolLayer);
    effect.sortingOrder = kToolOrder - 1;
    // The effect stays still when the scene starts and has to be played explicitly.
    effect.playOnAwake = false;
    effect.direction = spray.direction;
    effect.spread = spray.spread;
    effect.emissionRate = spray.rate;
    effect.minSpeed = spray.minSpeed;
    effect.maxSpeed = spray.maxSpeed;
    effect.minSize = spray.minSize;
    effect.maxSize = spray.maxSize;
    // Lifetimes vary by a fifth either way, so particles do not vanish in step: the dryer's 0.5
    // gives 0.4 to 0.6 seconds.
    effect.minLifetime = spray.lifetime * 0.8f;
    effect.maxLifetime = spray.lifetime * 1.2f;
    effect.gravity = spray.gravity;
    effect.sizeAtEnd = spray.growth;
    // White with zero alpha: particles fade out instead of popping away.
    effect.endColor = {1, 1, 1, 0};
    return effect;
}

// The stars a tool leaves behind when it pops out.
void AddPopOutStars(platform::SceneObject& tool) {
    constexpr core::BurstLook kLook{
        .duration = 0.5f,
        .lifetime = {0.5f, 0.8f},
        .speed = {2, 4},
        .size = {0.25f, 0.4f},
    };
    auto& stars = core::AddParticleBurst(tool, "Effects/Star", platform::Color::White(), {{0, 14}}, kLook);
    stars.SetSortingLayerName(kToolLayer);
    stars.sortingOrder = kToolOrder + 1;
}

}  // namespace

void BuildTools(platform::Engine& engine, WashingController& controller) {
    platform::Handle<platform::SceneObject>* fields[kStepCount] = {
        &controller.dryer,  &controller.waterBottle, &controller.shampooBottle, &controller.sponge,
        &controller.shower, &controller.towel,       &controller.comb};
    for (int type = Blow; type <= Comb; ++type) {
        const ToolLook& look = kTools[type];
        platform::SceneObject& tool = engine.CreateObject(look.name);
        tool.transform().SetLocalPosition({0, layout::kToolRestY, 0});
        auto& picture = tool.AddComponent<platform::SpriteRenderer>();
        picture.SetSprite(look.sprite);
        picture.size = look.size;
        picture.SetSortingLayerName(kToolLayer);
        picture.sortingOrder = kToolOrder;
        Trigger(tool, look.grip);
        // A small hand takes the tool anywhere near its middle, whatever the shape its contacts need.
        tool.AddComponent<platform::PressArea>().size = {kGripCanvasUnits, kGripCanvasUnits};
        // Box2D pairs no two bodies that both stand still, and every target is static: the tool's own
        // body, dynamic but weightless, is what makes its contacts arrive.
        auto& carried = tool.AddComponent<platform::RigidBody>();
        carried.SetGravityScale(0);
        carried.SetFreezeRotation(true);
        tool.AddComponent<platform::Animator>().controller = "WashTool";
        AddPopOutStars(tool);

        platform::SceneObject& spray =
            engine.CreateObject(std::string(look.name) + "Spray", &tool.transform());
        spray.transform().SetLocalPosition({look.sprayAt.x, look.sprayAt.y, 0});
        AddSpray(spray, look.effect);
        if (look.sprays) Trigger(spray, look.sprayArea);

        auto& controllerOfTool = tool.AddComponent<ToolController>();
        controllerOfTool.controller = controller;
        controllerOfTool.toolType = type;
        *fields[type] = tool;
    }
}

}  // namespace minigames::wash
