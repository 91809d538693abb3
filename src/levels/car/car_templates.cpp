#include "levels/car/car_templates.h"

#include <array>
#include <string_view>

#include "platform/scene/build_scope.h"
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
#include "platform/scene/engine.h"

namespace levels {

namespace {

namespace tuning = car_tuning;

constexpr std::string_view kPlayerLayer = "Player";
// Faces in the order CarControllerNew::carSprites keeps them.
constexpr std::array<std::string_view, 4> kFaceNames = {"Gas", "Jump", "Calm", "Driving"};

std::string CarArtFolder(int carNumber) {
    return "Cars/DogCar" + std::to_string(carNumber) + "/";
}

// The driver kinds of the cars whose names end in an odd digit other than 1 (the others are big dogs).
void SetDriverKind(CarControllerNew& controller, int carNumber) {
    switch (carNumber) {
        case 5:
            controller.isBabyCat = true;
            break;
        case 7:
            controller.isScaryCat = true;
            break;
        case 9:
            controller.isLadyCat = true;
            break;
        default:
            break;  // 3 is the puppy: no flag
    }
}

platform::RigidBody& BuildWheel(platform::Engine& engine, platform::SceneObject& body, int carNumber,
                                std::string_view name, float x, CarControllerNew& controller) {
    platform::SceneObject& wheel = engine.CreateObject(std::string(name), &body.transform());
    wheel.SetTag("Wheel");
    wheel.transform().SetLocalPosition({x, tuning::kWheelCentreY, 0});
    auto& wheelBody = wheel.AddComponent<platform::RigidBody>();
    wheelBody.SetMass(tuning::kWheelMass);
    auto& tyre = wheel.AddComponent<platform::CircleCollider>();
    tyre.SetRadius(tuning::kWheelRadius);
    tyre.SetFriction(tuning::kWheelFriction);
    auto& picture = wheel.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(CarArtFolder(carNumber) + "Wheel");
    picture.SetSortingLayerName(kPlayerLayer);
    picture.sortingOrder = 1;
    picture.size = platform::Vector2{2 * tuning::kWheelRadius, 2 * tuning::kWheelRadius};

    platform::SceneObject& sensor =
        engine.CreateObject(std::string(name) + "GroundSensor", &wheel.transform());
    auto& sensorShape = sensor.AddComponent<platform::CircleCollider>();
    sensorShape.SetRadius(tuning::kSensorRadius);
    sensorShape.SetTrigger(true);
    sensor.AddComponent<GroundedChecker>().carController = controller;

    auto& joint = body.AddComponent<platform::WheelJoint>();
    joint.connectedBody = wheelBody;
    joint.anchor = {x, tuning::kWheelCentreY};
    joint.SetFrequency(tuning::kSuspensionHertz);
    joint.SetDampingRatio(tuning::kSuspensionDamping);
    (x < 0 ? controller.motorWheelBack : controller.motorWheelFront) = joint;
    return wheelBody;
}

}  // namespace

std::string CarTemplatePath(int carNumber) {
    return "Prefabs/Cars/DogCar" + std::to_string(carNumber);
}

platform::SceneObject& BuildCar(platform::Engine& engine, int carNumber) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& car = engine.CreateObject("DogCar" + std::to_string(carNumber));
    car.SetTag("Player");
    auto& body = car.AddComponent<platform::RigidBody>();
    body.SetMass(tuning::kBodyMass);
    car.AddComponent<platform::BoxCollider>().SetSize(tuning::kBodySize);

    auto& controller = car.AddComponent<CarControllerNew>();
    controller.isMobile = true;
    SetDriverKind(controller, carNumber);
    auto& sprites = platform::SpriteCache::Of(engine);
    for (std::size_t i = 0; i < kFaceNames.size(); ++i) {
        controller.carSprites[i] = sprites.Load(CarArtFolder(carNumber) + std::string(kFaceNames[i]));
    }
    auto& picture = car.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(controller.carSprites[CarControllerNew::kFaceDriving]);
    picture.SetSortingLayerName(kPlayerLayer);
    picture.pivot = tuning::kBodySpritePivot;

    platform::SceneObject& centre = engine.CreateObject("CenterOfMass", &car.transform());
    centre.transform().SetLocalPosition({tuning::kCenterOfMass.x, tuning::kCenterOfMass.y, 0});
    controller.centerOfMass = centre;

    controller.backMotorWheelRigidBody =
        BuildWheel(engine, car, carNumber, "WheelBack", -tuning::kWheelOffsetX, controller);
    controller.frontMotorWheelRigidBody =
        BuildWheel(engine, car, carNumber, "WheelFront", tuning::kWheelOffsetX, controller);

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

void RegisterCarTemplates(platform::Resources& resources) {
    for (int number = 1; number <= kCarCount; ++number) {
        resources.RegisterTemplate(CarTemplatePath(number),
                                   [number](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildCar(engine, number);
                                   });
    }
}

}  // namespace levels
