/*
 * Builds the grown-ups' page of other games, a row of swiped pages with dots below. The list of
 * apps comes from the resources and sets how many pages there are. Each app becomes a tile whose
 * picture asks the MoreAppsManager to open its store page. The manager also receives the pages and
 * tiles, and hears of every page change from the scroll view.
 */
#include <string>
#include <vector>

#include "menus/more_apps/more_apps_manager.h"
#include "menus/more_apps/promoted_apps.h"
#include "menus/scenes/grown_ups_screen.h"
#include "menus/scenes/parents_area_scenes.h"
#include "menus/scenes/widgets.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr platform::Vector2 kViewSize{1400, 700};
// Three tiles of 420 take 1260 of the view's 1400, leaving 140 for the gaps.
constexpr int kTilesPerPage = 3;
constexpr platform::Vector2 kTileSize{420, 520};
constexpr float kIconSize = 380;

// One game: its picture, which opens its store page, and its name under it.
platform::SceneObject& AddTile(platform::SceneObject& parent, MoreAppsManager& manager,
                               const PromotedApp& app) {
    auto& tile = AddElement(parent, app.name, {0, 0}, kTileSize, kViewSize);
    // Within the tile's height of 520 the picture reaches from 120 to 500 and the name's box from
    // 10 to 100, so they never touch.
    AddButton(
        tile, "Picture", "UI/MoreApps/" + app.picture, {kTileSize.x / 2, 310}, kIconSize,
        [target = platform::Handle<MoreAppsManager>(manager), id = app.androidPackage] {
            if (auto* found = target.get()) found->OpenStorePage(id);
        },
        kTileSize);
    AddText(tile, "Name", {kTileSize.x / 2, 55}, {kTileSize.x, 90}, 44, kTileSize).text = app.name;
    return tile;
}

}  // namespace

void BuildMoreApps(platform::Engine& engine) {
    auto [canvas, page] = BeginGrownUpsScreen(engine, platform::Translate("More games from us"));
    auto& manager = engine.CreateObject("MoreApps").AddComponent<MoreAppsManager>();
    AddButton(canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize,
              Calls(manager, &MoreAppsManager::BackButtonClicked));

    auto& viewport = AddElement(page, "Pages", {kGrownUpsPageSize.x / 2, 500}, kViewSize, kGrownUpsPageSize);
    // Invisible, but it catches the finger anywhere over the tiles so the pages can be swiped.
    viewport.AddComponent<platform::Image>().color = platform::Color::Clear();
    auto& view = viewport.AddComponent<platform::PagedScrollView>();
    auto& content = AddFill(viewport, "Content");
    view.content = platform::RectTransform::Of(content);
    view.onPageChanged.AddListener([target = platform::Handle<MoreAppsManager>(manager)](int) {
        if (auto* found = target.get()) found->PageChanged();
    });

    const std::vector<PromotedApp> apps = LoadPromotedApps(engine.resources());
    // Rounds up: seven apps give (7 + 2) / 3 = 3 pages. An empty list gives 0, raised to 1 so that
    // there is still a page to show and pages.front() below has something to refer to.
    const int pageCount = std::max(1, (static_cast<int>(apps.size()) + kTilesPerPage - 1) / kTilesPerPage);
    for (int i = 0; i < pageCount; ++i)
        manager.pages.emplace_back(AddFill(content, "Page" + std::to_string(i + 1)));
    manager.tilesPerPage = kTilesPerPage;
    // Every tile is made on the first page at the same spot. Nothing here spreads them out; the
    // manager is given the pages, the tiles and the number per page.
    for (const PromotedApp& app : apps)
        manager.banners.emplace_back(AddTile(*manager.pages.front(), manager, app));
    AddPageDots(page, view, pageCount, {kGrownUpsPageSize.x / 2, 90}, kGrownUpsPageSize);
}

}  // namespace menus
