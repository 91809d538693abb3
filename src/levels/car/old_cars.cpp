#include "levels/car/old_cars.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/motion/animator.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace levels {

namespace {

// The prize picture's place on a 1920 × 1080 canvas: the middle, a little low so that the wheel's
// pointer stays in sight. The icon's view box is 400 × 300; the light behind it reaches past it.
constexpr platform::Vector2 kPictureSize{1040, 780};
constexpr platform::Vector2 kPictureOffset{0, -60};
constexpr float kRaysScale = 1.25f;

// Each bonus car has a character of its own in how it drives, kept within what every level's hills
// and bumps allow (the bonus cars' test drives each through every world's last level): the working
// cars are heavier and grip harder, the old-timers chug along on a lower engine note, the bathtub
// bobs on soft springs.
std::vector<CarDesign> MakeDesigns() {
    const auto design = [](std::string_view name, DriverVoice voice, CarHandling handling) {
        return CarDesign{std::string(name), "Cars/" + std::string(name) + "/", voice, handling};
    };
    return {
        design(
            "OldTimer", DriverVoice::LadyCat,
            {.bodyMass = 7, .suspensionHertz = 4.5f, .maxSpeed = 4.6f, .minPitch = 0.8f, .maxPitch = 1.9f}),
        design(
            "Tractor", DriverVoice::BigDog,
            {.bodyMass = 9.5f, .wheelFriction = 1.0f, .maxSpeed = 4.4f, .minPitch = 0.7f, .maxPitch = 1.6f}),
        design("FireEngine", DriverVoice::BigDog, {.bodyMass = 9, .maxSpeed = 5.2f, .maxPitch = 2.2f}),
        design("IceCreamVan", DriverVoice::BabyCat,
               {.suspensionHertz = 4, .maxSpeed = 4.8f, .minPitch = 1.1f, .maxPitch = 2.5f}),
        design("SteamTrain", DriverVoice::Puppy,
               {.bodyMass = 9.5f, .maxSpeed = 4.8f, .minPitch = 0.8f, .maxPitch = 1.8f}),
        design("SchoolBus", DriverVoice::BigDog, {.bodyMass = 8.5f, .maxSpeed = 4.8f, .maxPitch = 2.1f}),
        design("Bathtub", DriverVoice::ScaryCat,
               {.bodyMass = 6.5f,
                .suspensionHertz = 3.5f,
                .suspensionDamping = 0.5f,
                .minPitch = 1.2f,
                .maxPitch = 2.7f}),
        design(
            "Digger", DriverVoice::Puppy,
            {.bodyMass = 9.5f, .wheelFriction = 1.0f, .maxSpeed = 4.4f, .minPitch = 0.7f, .maxPitch = 1.7f}),
    };
}

const std::vector<CarDesign>& Designs() {
    static const std::vector<CarDesign> designs = MakeDesigns();
    return designs;
}

platform::SceneObject& AddImage(platform::SceneObject& parent, std::string name, const std::string& sprite,
                                platform::Vector2 size) {
    platform::SceneObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    platform::RectTransform::Of(object).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto& image = object.AddComponent<platform::Image>();
    image.fit = platform::ImageFit::Contain;
    image.raycastTarget = false;
    image.SetSprite(sprite);
    return object;
}

// The car on a burst of light, popping up to its size as it appears.
platform::SceneObject& BuildPicture(platform::Engine& engine, std::string_view name) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& picture = engine.CreateObject(std::string(name) + "Picture");
    platform::RectTransform::Of(picture).Place({0.5f, 0.5f}, {0.5f, 0.5f}, kPictureOffset, kPictureSize);
    AddImage(picture, "Rays", "UI/Spin/PrizeRays",
             {kPictureSize.y * kRaysScale, kPictureSize.y * kRaysScale});
    AddImage(picture, "Car", OldCarDesign(name).artFolder + "Icon", kPictureSize);
    picture.AddComponent<platform::Animator>().controller = "PanelPop";
    return picture;
}

}  // namespace

std::string OldCarTemplatePath(std::string_view name) {
    return "Prefabs/OldCars/" + std::string(name);
}

std::string OldCarPictureTemplatePath(std::string_view name) {
    return "Prefabs/OldCarsUI/" + std::string(name);
}

const CarDesign& OldCarDesign(std::string_view name) {
    const auto& designs = Designs();
    const auto found =
        std::find_if(designs.begin(), designs.end(), [&](const CarDesign& d) { return d.name == name; });
    if (found == designs.end()) throw std::invalid_argument("no bonus car " + std::string(name));
    return *found;
}

void RegisterOldCarTemplates(platform::Resources& resources) {
    for (std::string_view name : kOldCarNames) {
        resources.RegisterTemplate(OldCarTemplatePath(name),
                                   [name](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildCar(engine, OldCarDesign(name));
                                   });
        resources.RegisterTemplate(OldCarPictureTemplatePath(name),
                                   [name](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildPicture(engine, name);
                                   });
    }
}

}  // namespace levels
