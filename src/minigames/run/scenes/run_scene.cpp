/*
 * Assembles the run's scene and registers what it needs under the name the scene table uses. The
 * world and the UI are built first, because the controller created afterwards is only filled with
 * references to their objects and with the paths of the templates it works from. Nothing here runs
 * per frame: once the fields are set, play belongs to the controller. A new object the controller
 * needs therefore takes two changes, one in its builder's result and one in the wiring here.
 */
#include "minigames/run/scenes/run_scene.h"

#include "core/settings/car_numbers.h"
#include "core/settings/keys.h"
#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/cars/race_car_models.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/run/scenes/run_road_templates.h"
#include "minigames/run/scenes/run_ui.h"
#include "minigames/run/scenes/run_world.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::run {

namespace {

// Replaces the contents of out and keeps the order, so an index means the same in the controller
// as in the builder's result: lane 0 stays the top one.
template <typename T, typename U>
void HandlesOf(const U& objects, std::vector<platform::Handle<T>>& out) {
    out.clear();
    for (auto* object : objects) out.emplace_back(object);
}

}  // namespace

void BuildRunScene(platform::Engine& engine) {
    // A run started directly (--scene) has no sound singleton or screenshot key from the menus yet; a
    // second copy removes itself and leaves the first in charge.
    core::AddSoundManager(engine);
    core::AddSoundManagerRace(engine);
    core::AddScreenshotUtility(engine);

    const RunWorld world = BuildRunWorld(engine);
    // Read once while building; the counter gets this number as its starting text.
    const int coins =
        engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
    const RunUi ui = BuildRunUi(engine, coins);

    auto& run = engine.CreateObject("RunGameplayController").AddComponent<RunGameplayController>();
    run.obstacleTemplates = RunObstacleTemplatePaths();
    HandlesOf(world.lanes, run.lanes);
    // The names come from the car controller's own constants, so both sides share one spelling of
    // each road object.
    run.accTemplate = RunRoadTemplatePath(RunCarController::kSpeedPadName);
    run.deaccTemplate = RunRoadTemplatePath(RunCarController::kSlowPadName);
    run.boneTemplate = RunRoadTemplatePath(RunCarController::kBoneName);
    // Car numbers start at 1 but entries at 0: car 3 is entry 2 here, just as in the end panel's
    // car pictures.
    for (int car = 1; car <= core::kCarCount; ++car)
        run.allCarTemplates.push_back(race::RaceCarTemplatePath(car));
    run.carHolder = world.carHolder;
    run.theHand = ui.hand;
    run.cameraController = world.cameraController;
    run.finishParticles = ui.fireworks;
    run.backButton = ui.backButton;
    run.menuButton = ui.menuButton;
    run.replayButton = ui.replayButton;
    run.uiCoins = ui.coins;
    run.endPanel = ui.endPanel;
    run.timerText = ui.timerText;
    run.timerTextEndPanel = ui.panelTime;
    run.coinsText = ui.reward;
    HandlesOf(ui.carPictures, run.carsEndPanel);
    HandlesOf(ui.stars, run.starsEndPanel);
    run.uiParticles = ui.sparkle;
    run.mainCanvas = ui.canvas;
    run.coinStartPosition = ui.rewardCoin;
}

void AddRunScenes(platform::SceneTable& table) {
    table.Add("RunScene", BuildRunScene);
}

void RegisterRunTemplates(platform::Resources& resources) {
    RegisterRunRoadTemplates(resources);
}

}  // namespace minigames::run
