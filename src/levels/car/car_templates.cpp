/*
 * Assembles a drivable car from a CarDesign, the same way for numbered and bonus cars. A numbered
 * template turns its number into a design through ChosenCarDesign, and BuildCar makes the root
 * object first, then the parts that hang below it. The controller ties the parts together: faces,
 * centre of mass, wheel bodies and joints are written into it as they are made, so it is added
 * before them. Shared geometry comes from car_tuning, and what differs between cars from the
 * design.
 */
#include "levels/car/car_templates.h"

#include <array>
#include <string_view>

#include "core/settings/car_numbers.h"
#include "levels/car/car_controller_new.h"
#include "levels/car/car_tuning.h"
#include "levels/car/grounded_checker.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace levels {

namespace {

namespace tuning = car_tuning;

constexpr std::string_view kPlayerLayer = "Player";
// Faces in the order CarControllerNew::carSprites keeps them.
constexpr std::array<std::string_view, 4> kFaceNames = {"Gas", "Jump", "Calm", "Driving"};

// Hangs one wheel below the body and returns its rigid body for the caller to store. The joint is
// stored here instead, by the sign of x: -0.85 fills the back slot and 0.85 the front.
platform::RigidBody& BuildWheel(platform::Engine& engine, platform::SceneObject& body,
                                const CarDesign& design, std::string_view name, float x,
                                CarControllerNew& controller) {
    platform::SceneObject& wheel = engine.CreateObject(std::string(name), &body.transform());
    wheel.SetTag("Wheel");
    wheel.transform().SetLocalPosition({x, tuning::kWheelCentreY, 0});
    auto& wheelBody = wheel.AddComponent<platform::RigidBody>();
    wheelBody.SetMass(tuning::kWheelMass);
    auto& tyre = wheel.AddComponent<platform::CircleCollider>();
    tyre.SetRadius(tuning::kWheelRadius);
    tyre.SetFriction(design.handling.wheelFriction);
    auto& picture = wheel.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(design.artFolder + "Wheel");
    picture.SetSortingLayerName(kPlayerLayer);
    picture.sortingOrder = 1;
    picture.size = platform::Vector2{2 * tuning::kWheelRadius, 2 * tuning::kWheelRadius};

    platform::SceneObject& sensor =
        engine.CreateObject(std::string(name) + "GroundSensor", &wheel.transform());
    auto& sensorShape = sensor.AddComponent<platform::CircleCollider>();
    sensorShape.SetRadius(tuning::kSensorRadius);
    // As a trigger it reports contact without pushing back; a solid circle would carry the car on
    // the sensor, 0.56 - 0.48 = 0.08 units above the tyre's own contact.
    sensorShape.SetTrigger(true);
    sensor.AddComponent<GroundedChecker>().carController = controller;

    auto& joint = body.AddComponent<platform::WheelJoint>();
    joint.connectedBody = wheelBody;
    // The same point as the wheel's local position, as the wheel is the body's child; the two must
    // change together.
    joint.anchor = {x, tuning::kWheelCentreY};
    joint.SetFrequency(design.handling.suspensionHertz);
    joint.SetDampingRatio(design.handling.suspensionDamping);
    (x < 0 ? controller.motorWheelBack : controller.motorWheelFront) = joint;
    return wheelBody;
}

}  // namespace

std::string CarTemplatePath(int carNumber) {
    return "Prefabs/Cars/DogCar" + std::to_string(carNumber);
}

CarDesign ChosenCarDesign(int carNumber) {
    const std::string name = "DogCar" + std::to_string(carNumber);
    // The folder ends in a slash because BuildCar appends picture names directly. The empty braces
    // keep the CarHandling defaults.
    return {name, "Cars/" + name + "/", core::DriverVoiceOfCar(carNumber), {}};
}

platform::SceneObject& BuildCar(platform::Engine& engine, const CarDesign& design) {
    const platform::BuildScope scope(engine);
    const CarHandling& handling = design.handling;
    platform::SceneObject& car = engine.CreateObject(design.name);
    car.SetTag("Player");
    auto& body = car.AddComponent<platform::RigidBody>();
    // This mass also sets the jump below: 8 gives 5 × (8 + 2 × 1) = 50, and a tractor's 9.5 gives
    // 57.5.
    body.SetMass(handling.bodyMass);
    car.AddComponent<platform::BoxCollider>().SetSize(tuning::kBodySize);

    auto& controller = car.AddComponent<CarControllerNew>();
    controller.isMobile = true;
    core::SetDriverVoice(controller, design.voice);
    controller.maxSpeed = handling.maxSpeed;
    controller.minP = handling.minPitch;
    controller.maxP = handling.maxPitch;
    // The jump's impulse grows with the car's whole mass, so that a heavy car hops as high as a
    // light one and clears the same bumps.
    controller.jumpForce = tuning::kJumpForcePerMass * (handling.bodyMass + 2 * tuning::kWheelMass);
    auto& sprites = platform::SpriteCache::Of(engine);
    for (std::size_t i = 0; i < kFaceNames.size(); ++i) {
        controller.carSprites[i] = sprites.Load(design.artFolder + std::string(kFaceNames[i]));
    }
    auto& picture = car.AddComponent<platform::SpriteRenderer>();
    // Reads slot 3, so the faces must be loaded first.
    picture.SetSprite(controller.carSprites[CarControllerNew::kFaceDriving]);
    picture.SetSortingLayerName(kPlayerLayer);
    // Works out as (240 - 190 + 37.5) / 240, about 0.365 of the height, which puts the drawn wheel
    // centres on the joints.
    picture.pivot = tuning::kBodySpritePivot;

    platform::SceneObject& centre = engine.CreateObject("CenterOfMass", &car.transform());
    centre.transform().SetLocalPosition({tuning::kCenterOfMass.x, tuning::kCenterOfMass.y, 0});
    controller.centerOfMass = centre;

    controller.backMotorWheelRigidBody =
        BuildWheel(engine, car, design, "WheelBack", -tuning::kWheelOffsetX, controller);
    controller.frontMotorWheelRigidBody =
        BuildWheel(engine, car, design, "WheelFront", tuning::kWheelOffsetX, controller);

    // A separate object because it needs its own tag: bones name "CoinTrigger" as their collector,
    // while the root is tagged "Player".
    platform::SceneObject& collector = engine.CreateObject("CoinCollector", &car.transform());
    collector.SetTag("CoinTrigger");
    auto& collectorShape = collector.AddComponent<platform::BoxCollider>();
    collectorShape.SetSize(tuning::kCollectorSize);
    collectorShape.SetOffset(tuning::kCollectorOffset);
    collectorShape.SetTrigger(true);

    auto& engineSound = car.AddComponent<platform::AudioSource>();
    engineSound.clip = platform::Audio::Of(engine).LoadClip("engine_loop");
    engineSound.loop = true;
    engineSound.playOnAwake = true;
    return car;
}

platform::SceneObject& BuildCar(platform::Engine& engine, int carNumber) {
    return BuildCar(engine, ChosenCarDesign(carNumber));
}

void RegisterCarTemplates(platform::Resources& resources) {
    for (int number = 1; number <= core::kCarCount; ++number) {
        // The builder captures the number by value, since it can run after this loop has ended.
        resources.RegisterTemplate(CarTemplatePath(number),
                                   [number](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildCar(engine, number);
                                   });
    }
}

}  // namespace levels
