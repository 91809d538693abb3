/*
 * Builds the washable cars in code and registers one template per car number. Registering only
 * stores a function; a car is made when that function runs, and each run makes a new one. The
 * number picks the art folder, the template path and the driver's voice, while shape, spots and
 * effects are the same for all cars. A car is a scaled root with its holder component, animator
 * and engine sound, and below it the mud, the body with effects and wheels, the spawn points, the
 * foam spots and the fireworks. The wash steps reach the body's effects by child index, so the
 * order of creation in BuildBody matters.
 */
#include "minigames/wash/scenes/wash_car_templates.h"

#include <array>
#include <string_view>

#include "core/effects/particle_burst.h"
#include "core/settings/car_numbers.h"
#include "core/sound/driver_voice.h"
#include "minigames/wash/car/car_holder_washing.h"
#include "minigames/wash/scenes/wash_layout.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace minigames::wash {

namespace {

using platform::Vector2;

// Shared by the car's pictures and effects, so their sorting orders compare directly; the
// fireworks alone move to another layer.
constexpr std::string_view kCarLayer = "Player";
// Drawing order on the car: body, wheels, mud, spots, leaves, foam, then the effects.
constexpr int kWheelOrder = 1, kDirtOrder = 2, kFoamOrder = 5, kEffectOrder = 6;
// The driver's pictures in the order CarHolderWashing keeps them: three action pictures (the second
// the jump) and the normal one.
constexpr std::array<std::string_view, 4> kFaceNames = {"Gas", "Jump", "Calm", "Driving"};
// Where leaves and dirt spots may lie: along the chassis, which every car shares, and one on the
// body behind the cabin (local units from the body's middle).
constexpr std::array<Vector2, 10> kSpawnPoints = {{{-1.1f, 0.0f},
                                                   {-0.55f, -0.05f},
                                                   {0.0f, 0.0f},
                                                   {0.55f, -0.05f},
                                                   {1.1f, 0.0f},
                                                   {-0.3f, -0.42f},
                                                   {0.3f, -0.42f},
                                                   {-1.28f, -0.4f},
                                                   {1.28f, -0.4f},
                                                   {-0.95f, 0.35f}}};
// The foam spots the shampoo, sponge and shower treat, spread over the whole body.
constexpr std::array<Vector2, 8> kFoamSpots = {{{-1.0f, -0.15f},
                                                {-0.35f, 0.05f},
                                                {0.35f, -0.1f},
                                                {1.0f, 0.05f},
                                                {-0.65f, -0.5f},
                                                {0.65f, -0.5f},
                                                {-0.5f, 0.55f},
                                                {0.5f, 0.6f}}};
// Used for both the picture and the collider, so a tool touches a spot just where its bubble is
// seen. In local units, before the car's scale.
constexpr float kFoamSpotSize = 0.5f;
// The body's outline for the towel and the comb: the chassis and a cabin over its middle.
const std::vector<Vector2> kBodyOutline = {{-1.35f, -0.75f}, {1.35f, -0.75f}, {1.35f, 0.15f},
                                           {0.7f, 0.95f},    {-0.8f, 0.95f},  {-1.35f, 0.15f}};

// Car 3 gives "Cars/DogCar3/". The closing slash is part of the result because callers append the
// bare picture name.
std::string ArtFolder(int carNumber) {
    return "Cars/DogCar" + std::to_string(carNumber) + "/";
}

// The position is relative to the parent, so a child follows when the parent moves or is scaled.
// Depth stays 0; what covers what is decided by the sorting orders.
platform::SceneObject& Child(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                             Vector2 at = {}) {
    platform::SceneObject& child = engine.CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0});
    return child;
}

// An empty name adds the renderer without a picture: the foam spots start that way, and the body
// gets its sprite from the holder's list instead. The renderer is returned so that callers can set
// its size.
platform::SpriteRenderer& CarPicture(platform::SceneObject& object, std::string_view sprite, int order) {
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    if (!sprite.empty()) renderer.SetSprite(sprite);
    renderer.SetSortingLayerName(kCarLayer);
    renderer.sortingOrder = order;
    return renderer;
}

platform::ParticleSystem& Effect(platform::SceneObject& object, std::string_view sprite) {
    auto& effect = object.AddComponent<platform::ParticleSystem>();
    effect.SetSprite(sprite);
    effect.SetSortingLayerName(kCarLayer);
    effect.sortingOrder = kEffectOrder;
    // Nothing may spray or sparkle when the car appears; the wash steps start these effects
    // themselves.
    effect.playOnAwake = false;
    return effect;
}

void BuildBody(platform::Engine& engine, platform::SceneObject& car, int carNumber,
               CarHolderWashing& holder) {
    platform::SceneObject& body = Child(engine, car, "Body");
    auto& sprites = platform::SpriteCache::Of(engine);
    // Fills the holder's list in the order of kFaceNames. This has to come before the body's
    // picture is set, which is read from that list by index.
    for (std::string_view face : kFaceNames)
        holder.carSprites.push_back(sprites.Load(ArtFolder(carNumber) + std::string(face)));
    CarPicture(body, "", 0).SetSprite(holder.carSprites[CarHolderWashing::kNormalSprite]);
    // Reaches over the whole car, so the wash enables it only from the towel step on.
    auto& outline = body.AddComponent<platform::PolygonCollider>();
    outline.SetPoints(kBodyOutline);
    outline.SetTrigger(true);

    // Water running off the wet car: the towel thins it stroke by stroke.
    auto& drops = Effect(body, "Wash/Drop");
    // The same 10 from which the towel step counts down by 2 per stroke. If one changes alone, the
    // first stroke makes the drops jump instead of thinning them evenly.
    drops.emissionRate = 10;
    drops.shapeSize = {6.4f, 1.9f};
    drops.direction = 270;
    drops.spread = 20;
    drops.minSpeed = 0.3f;
    drops.maxSpeed = 0.8f;
    drops.gravity = {0, -7};
    drops.minLifetime = 0.6f;
    drops.maxLifetime = 0.9f;
    drops.minSize = 0.18f;
    drops.maxSize = 0.28f;

    // The shine of a clean car: a first twinkle once it is dry, growing with every comb stroke.
    auto& shine = Effect(Child(engine, body, "Shine"), "Wash/Sparkle");
    // The shine has to remain the body's first child, because the towel and comb steps play child
    // 0. The rate of 1 lasts until the first comb stroke sets it to 2.
    shine.emissionRate = 1;
    shine.shapeSize = {6.7f, 4.0f};
    // Without speed each twinkle stays where it appears and only shrinks.
    shine.minSpeed = shine.maxSpeed = 0;
    shine.minLifetime = 0.6f;
    shine.maxLifetime = 1.0f;
    shine.minSize = 0.35f;
    shine.maxSize = 0.7f;
    shine.sizeAtEnd = 0.1f;

    // Sparkles under the comb while it strokes.
    auto& streak = Effect(Child(engine, body, "CombSparkles"), "Effects/Star");
    // This has to remain the second child: the comb step plays and stops child 1. Its rate is
    // fixed, unlike that of the shine.
    streak.emissionRate = 14;
    streak.shapeSize = {6.0f, 3.1f};
    streak.spread = 360;
    streak.minSpeed = 0.8f;
    streak.maxSpeed = 1.8f;
    streak.minLifetime = 0.5f;
    streak.maxLifetime = 0.8f;
    streak.minSize = 0.2f;
    streak.maxSize = 0.35f;
    // White with no alpha, so the stars fade out rather than blink off.
    streak.endColor = {1, 1, 1, 0};

    // The wheels come after both effects and so take child indices 2 and 3; added earlier they
    // would shift the shine and the comb sparkles. The sign mirrors one wheel centre to both ends
    // of the car.
    for (const float side : {-1.0f, 1.0f}) {
        platform::SceneObject& wheel = Child(engine, body, side < 0 ? "WheelBack" : "WheelFront",
                                             {side * layout::kWheelCentre.x, layout::kWheelCentre.y});
        // The picture is sized by the wheel's diameter, whatever the size of the art.
        CarPicture(wheel, ArtFolder(carNumber) + "Wheel", kWheelOrder).size =
            Vector2{2 * layout::kWheelRadius, 2 * layout::kWheelRadius};
    }
}

// Sets up three bursts above the car. The first sits on the root itself and the other two are its
// children, so a play that takes in children starts all three from the root.
void BuildFireworks(platform::Engine& engine, platform::SceneObject& car) {
    constexpr core::BurstLook kLook{
        .duration = 1.6f,
        .lifetime = {0.9f, 1.5f},
        .speed = {2, 5},
        .size = {0.35f, 0.7f},
        .sizeAtEnd = 0.3f,
        .gravity = {0, -3},
    };
    platform::SceneObject& root = Child(engine, car, "Fireworks", {0, 2.0f});
    // Offsets from the root, which is 2 units above the car's origin: the second burst ends up at
    // -1.7, 1.65.
    const std::array<Vector2, 3> bursts = {{{0, 0}, {-1.7f, -0.35f}, {1.7f, -0.2f}}};
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        platform::SceneObject& at =
            i == 0 ? root : Child(engine, root, "Burst" + std::to_string(i), bursts[i]);
        const float step = static_cast<float>(i);
        // The first values of the pairs are 0 and 0.8 for the first burst, 0.25 and 1.0 for the
        // second, 0.5 and 1.2 for the third. The bursts are thus staggered, and the largest value
        // stays below the look's duration of 1.6.
        auto& effect = core::AddParticleBurst(at, i % 2 == 0 ? "Effects/Spark" : "Effects/Star",
                                              platform::Color::White(),
                                              {{0.25f * step, 50}, {0.8f + 0.2f * step, 40}}, kLook);
        effect.SetSortingLayerName("Foreground");
        effect.sortingOrder = kEffectOrder;
    }
}

}  // namespace

// Car 3 gives "Prefabs/WashingCars/DogCar3". The scene's list of cars holds template paths, so its
// entries have to match this form exactly.
std::string WashCarTemplatePath(int carNumber) {
    return "Prefabs/WashingCars/DogCar" + std::to_string(carNumber);
}

platform::SceneObject& BuildWashCar(platform::Engine& engine, int carNumber) {
    // Named so that it lives until the function returns; an unnamed temporary would end on this
    // very line.
    const platform::BuildScope scope(engine);
    platform::SceneObject& car = engine.CreateObject("WashCar" + std::to_string(carNumber));
    // Scales everything built below, so the positions and sizes in this code are in unscaled car
    // units.
    car.transform().SetLocalScale({layout::kCarScale, layout::kCarScale, 1});
    auto& holder = car.AddComponent<CarHolderWashing>();
    core::SetDriverVoice(holder, core::DriverVoiceOfCar(carNumber));
    car.AddComponent<platform::Animator>().controller = "WashCar";
    // It arrives with its engine running; the first tool's appearance stops it, the finale restarts it.
    auto& engineSound = car.AddComponent<platform::AudioSource>();
    engineSound.clip = platform::Audio::Of(engine).LoadClip("engine_loop");
    engineSound.loop = true;
    engineSound.playOnAwake = true;

    CarPicture(Child(engine, car, "Dirt"), "Wash/Dirt", kDirtOrder);
    BuildBody(engine, car, carNumber, holder);
    platform::SceneObject& spawns = Child(engine, car, "SpawnPoints");
    // Bare positions without picture or collider. Ten of them match the five units of work in the
    // leaf step plus five in the dirt step.
    for (std::size_t i = 0; i < kSpawnPoints.size(); ++i)
        Child(engine, spawns, "SpawnPoint" + std::to_string(i), kSpawnPoints[i]);
    // Holds foam spots and nothing else: the wash takes every child as a spot to treat and divides
    // progress by the child count, so another kind of child would keep the steps from filling up
    // properly.
    platform::SceneObject& foam = Child(engine, car, "FoamSpots");
    for (std::size_t i = 0; i < kFoamSpots.size(); ++i) {
        platform::SceneObject& spot = Child(engine, foam, "FoamSpot" + std::to_string(i), kFoamSpots[i]);
        // No picture until the shampoo gives it a bubble.
        CarPicture(spot, "", kFoamOrder).size = Vector2{kFoamSpotSize, kFoamSpotSize};
        auto& box = spot.AddComponent<platform::BoxCollider>();
        box.SetSize({kFoamSpotSize, kFoamSpotSize});
        box.SetTrigger(true);
    }
    BuildFireworks(engine, car);
    return car;
}

void RegisterWashTemplates(platform::Resources& resources) {
    // Car numbers start at 1 and include kCarCount, so each needs its own art folder.
    for (int number = 1; number <= core::kCarCount; ++number) {
        // The number is captured by value because the function runs after this loop has ended,
        // when a reference to it would no longer be valid.
        resources.RegisterTemplate(WashCarTemplatePath(number),
                                   [number](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildWashCar(engine, number);
                                   });
    }
}

}  // namespace minigames::wash
