/*
 * Creates the leaves and dirt spots that the first two steps of the wash work on, and hands them
 * to the controller through its leaves and dirt lists. Both kinds come from one helper that gives
 * them a picture and a trigger box of the same size. Leaves then get an animator for their flight,
 * and dirt spots a splash. Where they lie on the car is not decided here.
 */
#include <string>

#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/scenes/wash_parts.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::wash {

namespace {

using platform::Vector2;

constexpr int kLeafCount = 5;
constexpr int kDirtSpotCount = 5;
// Pictures are numbered from 1 and taken in turn, so five targets use 1, 2, 3, 1, 2.
constexpr int kPictureVariants = 3;
// World sizes: a leaf and a mud splash each cover a good part of a door.
constexpr Vector2 kLeafSize{0.95f, 0.95f};
constexpr Vector2 kDirtSpotSize{1.25f, 1.05f};
// Leaves are drawn over the dirt spots, as they are blown off first.
constexpr int kDirtSpotOrder = 3, kLeafOrder = 4;

platform::SceneObject& Target(platform::Engine& engine, const std::string& name, const std::string& sprite,
                              Vector2 size, int order) {
    platform::SceneObject& target = engine.CreateObject(name);
    auto& picture = target.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.size = size;
    picture.SetSortingLayerName("Player");
    picture.sortingOrder = order;
    auto& box = target.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return target;
}

// Water splashing off a dirt spot at every hit of the water bottle.
void AddSplash(platform::SceneObject& spot) {
    // Sits on the spot itself, because WaterDirtSpot and ToolExited look for the effect on the
    // object that was touched.
    auto& splash = spot.AddComponent<platform::ParticleSystem>();
    splash.SetSprite("Wash/Drop");
    splash.SetSortingLayerName("Player");
    // This makes 6, above the leaves at 4 and the foam at 5.
    splash.sortingOrder = kLeafOrder + 2;
    splash.playOnAwake = false;
    splash.looping = false;
    splash.duration = 0.25f;
    // No steady stream: each play throws eight drops at once, at time zero.
    splash.emissionRate = 0;
    splash.bursts = {{0, 8}};
    splash.direction = 90;
    splash.spread = 150;
    splash.minSpeed = 1.5f;
    splash.maxSpeed = 3;
    splash.gravity = {0, -9};
    splash.minLifetime = 0.35f;
    splash.maxLifetime = 0.55f;
    splash.minSize = 0.12f;
    splash.maxSize = 0.2f;
}

}  // namespace

void BuildTargets(platform::Engine& engine, WashingController& controller) {
    for (int i = 0; i < kLeafCount; ++i) {
        const std::string variant = std::to_string(i % kPictureVariants + 1);
        platform::SceneObject& leaf =
            Target(engine, "Leaf" + std::to_string(i + 1), "Wash/Leaf" + variant, kLeafSize, kLeafOrder);
        // Gives each leaf a different but repeatable tilt between -45 and 44: the five get -45, 2,
        // -41, 6 and -37.
        leaf.transform().SetLocalRotation(static_cast<float>(i * 47 % 90) - 45);
        // BlowLeaf sets its trigger on this animator; without one the leaf would count as blown
        // off but stay where it is.
        leaf.AddComponent<platform::Animator>().controller = "WashLeaf";
        controller.leaves.emplace_back(leaf);
    }
    for (int i = 0; i < kDirtSpotCount; ++i) {
        const std::string variant = std::to_string(i % kPictureVariants + 1);
        platform::SceneObject& spot = Target(engine, "Dirt" + std::to_string(i + 1), "Wash/Mud" + variant,
                                             kDirtSpotSize, kDirtSpotOrder);
        AddSplash(spot);
        controller.dirt.emplace_back(spot);
    }
}

}  // namespace minigames::wash
