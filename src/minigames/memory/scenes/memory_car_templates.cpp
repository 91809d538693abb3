/*
 * Turns two tables of cars, dogs and cats, into templates that the memory game can create by path.
 * The same table rows feed both the path lists handed to the game and the registration of the
 * builders. Both sides form their paths with one helper, so a listed path has a builder once
 * registration has run. A builder puts together one car from its row: a root with the car
 * component and voice, a body picture and two wheels.
 */
#include "minigames/memory/scenes/memory_car_templates.h"

#include <array>
#include <string_view>

#include "core/sound/driver_voice.h"
#include "minigames/memory/game/memory_car.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace minigames::memory {

namespace {

using core::DriverVoice;

// The last character of the name must differ within a family, since it is the pair number:
// "DogCar10" gives 0 and so stays apart from "DogCar1".
struct CarEntry {
    std::string_view name;  // ends in the pair number
    std::string_view art;   // folder of the Gas, Jump, Calm, Driving and Wheel pictures
    DriverVoice voice;
};

// The dogs and cats drive the same cars, with the same faces and voices, as in the driving levels.
constexpr std::array kDogCars = {
    CarEntry{"DogCar1", "Cars/DogCar1", DriverVoice::BigDog},
    CarEntry{"DogCar2", "Cars/DogCar2", DriverVoice::BigDog},
    CarEntry{"DogCar3", "Cars/DogCar3", DriverVoice::Puppy},
    CarEntry{"DogCar4", "Cars/DogCar4", DriverVoice::BigDog},
    CarEntry{"DogCar6", "Cars/DogCar6", DriverVoice::BigDog},
    CarEntry{"DogCar8", "Cars/DogCar8", DriverVoice::BigDog},
    CarEntry{"DogCar10", "Cars/DogCar10", DriverVoice::BigDog},
};
// The name and the art folder are independent: "CatCar5" draws the pictures of "Cars/DogCar5", yet
// its pair number still comes from the name. Both board layouts hold 4 × 3 = 12 cards, so these
// six rows are just enough for six different pairs.
constexpr std::array kCatCars = {
    CarEntry{"CatCar1", "Memory/Cars/CatCar1", DriverVoice::LadyCat},
    CarEntry{"CatCar3", "Memory/Cars/CatCar3", DriverVoice::BabyCat},
    CarEntry{"CatCar4", "Memory/Cars/CatCar4", DriverVoice::LadyCat},
    CarEntry{"CatCar5", "Cars/DogCar5", DriverVoice::BabyCat},
    CarEntry{"CatCar7", "Cars/DogCar7", DriverVoice::ScaryCat},
    CarEntry{"CatCar9", "Cars/DogCar9", DriverVoice::LadyCat},
};

constexpr std::string_view kTemplateFolder = "Prefabs/Memory/";
// The action pictures (entries 0 to 2) and the normal one (entry 3).
constexpr std::array<std::string_view, 4> kPictures = {"Gas", "Jump", "Calm", "Driving"};
// Where the art's wheels turn, from the body picture's centre (world units), and their size.
constexpr platform::Vector2 kWheelOffset{0.85f, -0.7f};
constexpr float kWheelSize = 1;
// Both car orders lie between the card face (0) and its cover (10) in memory_board.cpp, so a cover
// hides the whole car.
constexpr int kBodyOrder = 2;
constexpr int kWheelOrder = 3;

std::string TemplatePath(const CarEntry& car) {
    return std::string(kTemplateFolder) + std::string(car.name);
}

platform::SceneObject& BuildMemoryCar(platform::Engine& engine, const CarEntry& entry) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& root = engine.CreateObject(std::string(entry.name));
    auto& car = root.AddComponent<MemoryCar>();
    core::SetDriverVoice(car, entry.voice);
    auto& sprites = platform::SpriteCache::Of(engine);
    const std::string folder = std::string(entry.art) + "/";
    // The load order fixes the indices in animationSprites, and kNormalPicture picks the body's
    // first picture from them.
    for (std::string_view picture : kPictures)
        car.animationSprites.push_back(sprites.Load(folder + std::string(picture)));

    // Created before the wheels so that it becomes child 0 of the root.
    platform::SceneObject& body = engine.CreateObject("Body", &root.transform());
    auto& bodyPicture = body.AddComponent<platform::SpriteRenderer>();
    bodyPicture.SetSprite(car.animationSprites[MemoryCar::kNormalPicture]);
    bodyPicture.sortingOrder = kBodyOrder;

    const platform::SpriteHandle wheel = sprites.Load(folder + "Wheel");
    // The wheels sit at x = -0.85 and 0.85; at y = -0.7 and one unit high, they reach down to
    // -1.2.
    for (float side : {-1.0f, 1.0f}) {
        platform::SceneObject& object =
            engine.CreateObject(side < 0 ? "WheelBack" : "WheelFront", &root.transform());
        object.transform().SetLocalPosition({side * kWheelOffset.x, kWheelOffset.y, 0});
        auto& picture = object.AddComponent<platform::SpriteRenderer>();
        picture.SetSprite(wheel);
        picture.size = platform::Vector2{kWheelSize, kWheelSize};
        picture.sortingOrder = kWheelOrder;
    }
    return root;
}

template <std::size_t N>
std::vector<std::string> Paths(const std::array<CarEntry, N>& family) {
    std::vector<std::string> paths;
    for (const CarEntry& car : family) paths.push_back(TemplatePath(car));
    return paths;
}

template <std::size_t N>
void Register(platform::Resources& resources, const std::array<CarEntry, N>& family) {
    for (const CarEntry& car : family) {
        // The builder holds a reference to the row, not a copy, so the family must be a table of
        // static lifetime, as both are here.
        resources.RegisterTemplate(TemplatePath(car),
                                   [&car](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildMemoryCar(engine, car);
                                   });
    }
}

}  // namespace

std::vector<std::string> DogCarTemplates() {
    return Paths(kDogCars);
}
std::vector<std::string> CatCarTemplates() {
    return Paths(kCatCars);
}

void RegisterMemoryCarTemplates(platform::Resources& resources) {
    Register(resources, kDogCars);
    Register(resources, kCatCars);
}

}  // namespace minigames::memory
