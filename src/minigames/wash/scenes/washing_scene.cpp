#include "minigames/wash/scenes/washing_scene.h"

#include "core/backgrounds/theme_background.h"
#include "core/settings/car_numbers.h"
#include "core/settings/keys.h"
#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "minigames/wash/frame/wash_gamepad.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/scenes/wash_car_templates.h"
#include "minigames/wash/scenes/wash_layout.h"
#include "minigames/wash/scenes/wash_parts.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"

namespace minigames::wash {

void BuildBackdrop(platform::Engine& engine, WashingController& controller) {
    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetLocalPosition(layout::kCameraPosition);
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    // Orthographic, so the tools' rest place at the view's right edge is the same at every depth.
    camera.orthographic = true;
    camera.orthographicSize = layout::kCameraHalfHeight;

    platform::SceneObject& background = engine.CreateObject("Background");
    background.transform().SetLocalPosition({layout::kCameraPosition.x, layout::kCameraPosition.y, 0});
    auto& picture = background.AddComponent<platform::SpriteRenderer>();
    picture.SetSprite(core::ThemeBackgroundPath(core::defaults::RandomBgWashing));
    const float viewHeight = 2 * layout::kCameraHalfHeight;
    picture.size = core::CoveringSize(layout::kBackgroundSize, {viewHeight * camera.aspect(), viewHeight});
    picture.SetSortingLayerName("Background");
    controller.backgroundRenderer = picture;

    platform::SceneObject& stand = engine.CreateObject("WashStand");
    stand.transform().SetLocalPosition(layout::kStandPosition);
    auto& standPicture = stand.AddComponent<platform::SpriteRenderer>();
    standPicture.SetSprite("Wash/Stand");
    standPicture.size = layout::kStandSize;
    standPicture.SetSortingLayerName("Ground");
}

void BuildWashingScene(platform::Engine& engine, WashingState startingState) {
    // One finger holds a tool and any other is set aside until it lifts, however the wash was entered
    // (the minigames page leaves multi-touch off, a start from the scene table leaves it on).
    if (auto* input = engine.TryGet<platform::Input>()) input->SetMultiTouchEnabled(false);
    // Started directly (--scene) there is no sound singleton or screenshot key from the menus yet; a
    // second copy removes itself and leaves the first in charge.
    core::AddSoundManager(engine);
    core::AddSoundManagerWashing(engine);
    core::AddScreenshotUtility(engine);

    platform::SceneObject& washObject = engine.CreateObject("WashingController");
    auto& controller = washObject.AddComponent<WashingController>();
    washObject.AddComponent<WashGamepad>();
    controller.startingState = startingState;
    for (int number = 1; number <= core::kCarCount; ++number)
        controller.carHolders.push_back(WashCarTemplatePath(number));
    auto& sprites = platform::SpriteCache::Of(engine);
    for (const char* bubble : {"Wash/Bubble1", "Wash/Bubble2", "Wash/Bubble3"})
        controller.bubbleSprites.push_back(sprites.Load(bubble));
    for (const char* foam : {"Wash/Foam1", "Wash/Foam2", "Wash/Foam3"})
        controller.foamSprites.push_back(sprites.Load(foam));

    BuildBackdrop(engine, controller);
    BuildTools(engine, controller);
    BuildTargets(engine, controller);
    BuildWashUi(engine, controller);
}

// The table's builder takes the engine alone, so a scene opened by name uses the default starting
// state, Blow.
void AddWashScenes(platform::SceneTable& table) {
    table.Add("WashingScene", [](platform::Engine& engine) { BuildWashingScene(engine); });
}

}  // namespace minigames::wash
