/*
 * Builds the level select screen: the theme's background, nine numbered buttons and a way back to
 * the themes. A click passes the button's number, as text, to UIManager::LoadLevel. The same
 * buttons go to a LevelSelectManager along with three sprite names, in level order, so entry 0 of
 * levelButtons is level 1.
 */
#include <string>

#include "menus/flow/ui_manager.h"
#include "menus/scenes/hub_scenes.h"
#include "menus/scenes/widgets.h"
#include "menus/selection/level_select_manager.h"
#include "menus/selection/theme_background.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr float kLevelButtonSize = 220;
// The number sits where the button pictures leave room for it: (110, 101) from their top-left.
constexpr platform::Vector2 kNumberCentre{110, kLevelButtonSize - 101};
constexpr float kColumnSpacing = 300;

// Five buttons on the upper row and four on the lower, read left to right.
platform::Vector2 LevelButtonCentre(int index) {
    // Both rows are centred on 960. Index 0 gives 960 - 600 = 360 and index 4 gives 1560; below,
    // index 5 gives 960 - 450 = 510 and index 8 gives 1410.
    if (index < 5) return {960 + (index - 2) * kColumnSpacing, 640};
    return {960 + (index - 5 - 1.5f) * kColumnSpacing, 330};
}

}  // namespace

void BuildLevelSelect(platform::Engine& engine) {
    HubScene scene = BeginHubScene(engine, "UI/MenuBackground");
    // Added before the buttons so that it is drawn behind them.
    auto& background = AddFill(scene.canvas, "ThemeBackground");
    auto& picture = background.AddComponent<platform::Image>();
    picture.fit = platform::ImageFit::Cover;
    picture.raycastTarget = false;
    background.AddComponent<ThemeBackground>();

    auto& levels = scene.canvas.AddComponent<LevelSelectManager>();
    levels.levelPassed = "UI/Level/Passed";
    levels.levelNext = "UI/Level/Next";
    levels.levelPending = "UI/Level/Pending";
    // Nine fills the five and four places of LevelButtonCentre; another level would make the lower
    // row longer on the right and no longer centred.
    for (int i = 0; i < 9; ++i) {
        const std::string number = std::to_string(i + 1);
        auto& button =
            AddButton(scene.canvas, "Level" + number, "UI/Level/Pending", LevelButtonCentre(i),
                      kLevelButtonSize, [target = platform::Handle<UIManager>(scene.manager), number] {
                          if (auto* m = target.get()) m->LoadLevel(number);
                      });
        const platform::Vector2 buttonSize{kLevelButtonSize, kLevelButtonSize};
        AddText(button.gameObject(), "Number", kNumberCentre, {160, 120}, 96, buttonSize).text = number;
        levels.levelButtons.emplace_back(button.gameObject());
    }
    AddManagerButton(scene.canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize, scene.manager,
                     &UIManager::LoadThemeSelect);
}

}  // namespace menus
