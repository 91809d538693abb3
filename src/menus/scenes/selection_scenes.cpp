#include <string>
#include <vector>

#include "core/settings/car_numbers.h"
#include "menus/flow/themes.h"
#include "menus/flow/ui_manager.h"
#include "menus/scenes/hub_scenes.h"
#include "menus/scenes/page_templates.h"
#include "menus/scenes/widgets.h"
#include "menus/selection/scroll_snap_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace menus {

namespace {

constexpr float kDotsHeight = 1000;
// The theme screen opens on the first world until another has been looked at.
constexpr int kThemeStartingPage = 0;

// The paged scroll view over the whole screen with one empty page object per name (the controller
// fills the current one from its template), and the row of indicator dots that steer it.
void AddPages(HubScene scene, const std::vector<std::string>& pageNames, int startingPage) {
    auto& viewport = AddFill(scene.canvas, "Pages");
    // Invisible, but it catches the finger anywhere on the screen so the pages can be swiped.
    viewport.AddComponent<platform::Image>().color = {1, 1, 1, 0};
    auto& view = viewport.AddComponent<platform::PagedScrollView>();
    auto& content = AddFill(viewport, "Content");
    view.content = platform::RectTransform::Of(content);

    auto& controller = viewport.AddComponent<ScrollSnapController>();
    controller.currPage = startingPage;
    controller.scrollSnap = view;
    for (const std::string& name : pageNames) {
        auto& page = AddFill(content, name);
        page.SetActive(false);
        controller.pages.emplace_back(page);
    }

    controller.pagination =
        AddPageDots(scene.canvas, view, static_cast<int>(pageNames.size()), {960, kDotsHeight});
}

}  // namespace

void BuildCarSelect(platform::Engine& engine) {
    HubScene scene = BeginHubScene(engine, "UI/CarSelectBackground");
    std::vector<std::string> pages;
    for (int page = 0; page < core::kCarCount; ++page) pages.push_back(CarPageName(page));
    AddPages(scene, pages, 0);
    auto& back = AddManagerButton(scene.canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize,
                                  scene.manager, &UIManager::BackButtonCarSelection);
    back.onClick.AddListener([target = platform::Handle<UIManager>(scene.manager)] {
        if (auto* m = target.get()) m->LoadMainMenu();
    });
    AddCoinBadge(scene.canvas, scene.manager, kBadgeCentre);
}

void BuildThemeSelect(platform::Engine& engine) {
    HubScene scene = BeginHubScene(engine, "UI/MenuBackground");
    AddPages(scene, std::vector<std::string>(kThemeNames.begin(), kThemeNames.end()), kThemeStartingPage);
    AddManagerButton(scene.canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize, scene.manager,
                     &UIManager::LoadCarSelect);
    AddCoinBadge(scene.canvas, scene.manager, kBadgeCentre);
}

}  // namespace menus
