#include "levels/scene/level_scene.h"

#include <algorithm>
#include <string>

#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "levels/car/car_templates.h"
#include "levels/collect/level_pieces.h"
#include "levels/frame/gameplay_manager.h"
#include "levels/frame/level_end.h"
#include "levels/frame/level_names.h"
#include "levels/scene/level_file.h"
#include "levels/scene/level_parts.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"

namespace levels {

namespace {

// The fireworks burst this far above the finish line's ground.
constexpr float kFireworksHeight = 2;

}  // namespace

void BuildLevelScene(platform::Engine& engine, std::string_view theme, int number) {
    std::string error;
    const auto files = ReadLevelFiles(engine.resources(), std::string(theme), number, error);
    if (!files) {
        platform::log::Write(error);
        engine.LoadScene("LevelSelect");
        return;
    }
    const LevelData& level = files->level;
    // A level started directly (--scene) has no sound singleton or screenshot key from the menus
    // yet; a second copy removes itself and leaves the first in charge.
    core::AddSoundManager(engine);
    core::AddScreenshotUtility(engine);

    BuildGround(engine, level, files->theme);
    BuildProps(engine, level, files->theme);
    BuildCameraAndBackdrop(engine, level, files->theme);

    platform::SceneObject& start = engine.CreateObject("StartPoint");
    start.transform().SetLocalPosition({level.start.x, level.start.y, 0});
    auto& manager = start.AddComponent<GameplayManager>();
    // Authored only where the stored choice names no template (a prize car not made yet, say), so
    // that the level can always be driven.
    if (!engine.resources().HasTemplate(GameplayManager::ChosenCarTemplate(engine))) {
        manager.playerCar = engine.Instantiate(CarTemplatePath(1));
    }

    platform::SceneObject& finish = BuildFinish(engine, level);
    const platform::Vector3 finishPoint = finish.transform().position();
    const LevelUi ui = BuildLevelUi(engine, {finishPoint.x, finishPoint.y + kFireworksHeight, 0});
    auto* end = finish.GetComponent<LevelEnd>();
    end->fireworks = ui.fireworks;
    end->baloons = ui.baloons;
    for (const LevelBoneData& bone : level.bones) BuildBone(engine, &ui.boneManager->transform(), bone.x, bone.y, bone.tag);
}

std::string_view LevelSceneTheme(std::string_view sceneName) {
    if (LevelDigit(sceneName) == 0) return {};
    std::string_view stem = sceneName.substr(0, sceneName.size() - 1);  // "BeachLevel"
    if (!stem.ends_with("Level")) return {};
    stem.remove_suffix(std::string_view("Level").size());
    const auto theme = std::find(kLevelThemes.begin(), kLevelThemes.end(), stem);
    return theme == kLevelThemes.end() ? std::string_view{} : *theme;
}

void AddLevelScenes(platform::SceneTable& table) {
    for (std::string_view theme : kLevelThemes) {
        for (int number = 1; number <= kLevelsPerTheme; ++number) {
            table.Add(std::string(theme) + "Level" + std::to_string(number),
                      [theme, number](platform::Engine& engine) { BuildLevelScene(engine, theme, number); });
        }
    }
}

}  // namespace levels
