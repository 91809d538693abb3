#include "minigames/race/cars/race_car_models.h"

#include <array>
#include <string_view>

#include "core/settings/car_numbers.h"
#include "minigames/race/cars/race_car.h"
#include "minigames/race/cars/race_wheel_spin.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace minigames::race {

namespace {

using platform::Vector2;

// The cars share the driving levels' pictures: a 320 × 240 view-box body (3.2 × 2.4 units) whose wheels
// turn about pixels (75, 190) and (245, 190) with a radius of 50, so the tyres touch its bottom edge.
constexpr float kWheelRadius = 0.5f;
constexpr Vector2 kBackWheel{-0.85f, 0.5f};
constexpr Vector2 kFrontWheel{0.85f, 0.5f};
// The arrow floats just above the driver's head (the tallest drivers reach 2.4) and bobs up 0.2
// (the "RaceCar" animation), staying below 3.5: within the car's own lane of the race.
constexpr Vector2 kStartMarkerAt{0.1f, 2.75f};
constexpr Vector2 kStartMarkerSize{0.8f, 0.96f};
constexpr int kBodyOrder = 10, kWheelOrder = 11, kMarkerOrder = 12;
constexpr std::string_view kDefaultLayer = "Player";

// The faces in RaceCar's order, by the levels' picture names: boost, jump, second boost, normal.
constexpr std::array<std::string_view, 4> kFaceNames = {"Gas", "Jump", "Calm", "Driving"};

// The drivers that bark with the big dog's voice. Car 3 is the puppy; 5, 7 and 9 are the cats, who
// have no bark of their own in the race and take the puppy's higher voice.
constexpr std::array<bool, core::kCarCount> kBigDog = {true, true,  false, true,  false,
                                                       true, false, true,  false, true};

std::string ArtFolder(int carNumber) {
    return "Cars/DogCar" + std::to_string(carNumber) + "/";
}

platform::SpriteRenderer& AddPicture(platform::SceneObject& object, platform::SpriteHandle sprite,
                                     int order) {
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(std::move(sprite));
    picture.SetSortingLayerName(kDefaultLayer);
    picture.sortingOrder = order;
    return picture;
}

void AddWheel(platform::Engine& engine, platform::SceneObject& model, const platform::SpriteHandle& sprite,
              std::string name, Vector2 at) {
    platform::SceneObject& wheel = engine.CreateObject(std::move(name), &model.transform());
    wheel.transform().SetLocalPosition({at.x, at.y, 0});
    AddPicture(wheel, sprite, kWheelOrder).size = Vector2{2 * kWheelRadius, 2 * kWheelRadius};
    wheel.AddComponent<RaceWheelSpin>().radius = kWheelRadius;
}

}  // namespace

std::string RaceCarTemplatePath(int carNumber) {
    return "Prefabs/RaceCars/RaceCar" + std::to_string(carNumber);
}

platform::SceneObject& BuildRaceCarModel(platform::Engine& engine, int carNumber) {
    const platform::BuildScope scope(engine);
    auto& sprites = platform::SpriteCache::Of(engine);
    platform::SceneObject& model = engine.CreateObject("RaceCar" + std::to_string(carNumber));
    auto& car = model.AddComponent<RaceCar>();
    for (std::size_t i = 0; i < kFaceNames.size(); ++i)
        car.carSprites[i] = sprites.Load(ArtFolder(carNumber) + std::string(kFaceNames[i]));
    car.isBigDog = kBigDog[static_cast<std::size_t>(carNumber - 1)];
    model.AddComponent<platform::Animator>().controller = "RaceCar";
    auto& engineSound = model.AddComponent<platform::AudioSource>();
    engineSound.clip = platform::Audio::Of(engine).LoadClip("engine_loop");
    engineSound.loop = true;

    platform::SceneObject& body = engine.CreateObject("Body", &model.transform());
    AddPicture(body, car.carSprites[RaceCar::kFaceNormal], kBodyOrder).pivot = {0.5f, 0};
    const platform::SpriteHandle wheel = sprites.Load(ArtFolder(carNumber) + "Wheel");
    AddWheel(engine, model, wheel, "WheelBack", kBackWheel);
    AddWheel(engine, model, wheel, "WheelFront", kFrontWheel);

    platform::SceneObject& marker = engine.CreateObject("StartMarker", &model.transform());
    marker.transform().SetLocalPosition({kStartMarkerAt.x, kStartMarkerAt.y, 0});
    AddPicture(marker, sprites.Load("Race/StartMarker"), kMarkerOrder).size = kStartMarkerSize;
    return model;
}

void RegisterRaceCarTemplates(platform::Resources& resources) {
    for (int number = 1; number <= core::kCarCount; ++number) {
        resources.RegisterTemplate(RaceCarTemplatePath(number),
                                   [number](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildRaceCarModel(engine, number);
                                   });
    }
}

}  // namespace minigames::race
