#include "minigames/race/scenes/race_scene.h"

#include "core/settings/car_numbers.h"
#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/cars/race_car_models.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_parts.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"

namespace minigames::race {

void BuildRaceScene(platform::Engine& engine) {
    // A race started directly (--scene) has no sound singleton or screenshot key from the menus yet; a
    // second copy removes itself and leaves the first in charge.
    core::AddSoundManager(engine);
    core::AddSoundManagerRace(engine);
    core::AddScreenshotUtility(engine);

    platform::SceneObject& manager = engine.CreateObject("RaceGameplayController");
    auto& race = manager.AddComponent<RaceGameplayController>();
    for (int car = 1; car <= core::kCarCount; ++car) race.carTemplates.push_back(RaceCarTemplatePath(car));

    RaceCameraController& camera = BuildRaceBackdrop(engine);
    race.cameraController = camera;
    BuildRaceRoad(engine, race);
    for (const auto& car : race.raceCars) {
        if (car && car->isPlayerCar) camera.target = car->gameObject();
    }
    BuildRaceUi(engine, race);
}

void AddRaceScenes(platform::SceneTable& table) {
    table.Add("RaceScene", BuildRaceScene);
}

}  // namespace minigames::race
