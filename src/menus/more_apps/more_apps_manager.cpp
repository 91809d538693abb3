/*
 * Settles the order of the promoted tiles once, as the page opens, then lays them out from that
 * order. The shuffle depends on a settings key that the hub writes before loading this scene, and
 * the way back reads the scene name the hub stored under LastScene. Placement uses nothing but a
 * tile's index in banners, so a change to that list shows only after PlaceBanners runs again.
 */
#include "menus/more_apps/more_apps_manager.h"

#include <algorithm>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "menus/more_apps/promoted_apps.h"
#include "menus/parents/return_scene.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/links.h"
#include "platform/store/settings_store.h"
#include "platform/ui/rect_transform.h"

namespace menus {

// The key's presence counts, not its value. Shuffling has to come before placing.
void MoreAppsManager::Awake() {
    if (engine().Get<platform::SettingsStore>().HasKey(core::keys::MoreAppsShuffle)) ShuffleBanners();
    PlaceBanners();
}

void MoreAppsManager::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && input->backKeyDown()) BackButtonClicked();
}

void MoreAppsManager::ShuffleBanners() {
    // Tile i of the authored order moves to a random place of the order the moves before it left,
    // as moving a sibling does: later moves shift tiles placed earlier.
    const std::vector<platform::Handle<platform::SceneObject>> authored = banners;
    const int count = static_cast<int>(banners.size());
    // Walks the copy, since banners changes during the loop. With A B C and the places 2, 2, 1 the
    // order becomes B C A, then C A B, then A C B.
    for (const auto& tile : authored) {
        const int place = engine().random().Range(0, count);
        const auto at = std::find(banners.begin(), banners.end(), tile);
        banners.erase(at);
        // The erase leaves count - 1 tiles, so place count - 1 is still valid and appends the
        // tile.
        banners.insert(banners.begin() + place, tile);
    }
}

void MoreAppsManager::PlaceBanners() {
    // At least 1, as the value is a divisor below.
    const int perPage = std::max(1, tilesPerPage);
    for (std::size_t i = 0; i < banners.size(); ++i) {
        platform::SceneObject* tile = banners[i].get();
        const std::size_t pageIndex = i / static_cast<std::size_t>(perPage);
        platform::SceneObject* page = pageIndex < pages.size() ? pages[pageIndex].get() : nullptr;
        // A missing tile still uses up its slot, and tiles beyond the last page stay where they
        // were authored.
        if (!tile || !page) continue;
        tile->transform().SetParent(&page->transform(), false);
        // The centre of the slot as a fraction of the page width: with three per page, tile 4 goes
        // to page 1, slot 1, at (1 + 0.5) / 3 = 0.5.
        const float across = (static_cast<float>(i % perPage) + 0.5f) / static_cast<float>(perPage);
        auto& rect = platform::RectTransform::Of(*tile);
        rect.Place({across, 0.5f}, {across, 0.5f}, {0, 0}, rect.sizeDelta);
    }
}

void MoreAppsManager::BackButtonClicked() {
    core::PlayButtonSound();
    engine().LoadScene(ReturnScene(engine(), core::keys::LastScene, core::defaults::LastScene));
}

void MoreAppsManager::PageChanged() {
    if (auto* sound = core::SoundManager::instance.get()) sound->PlaySlideSound();
}

void MoreAppsManager::OpenStorePage(const std::string& packageId) {
    engine().Get<platform::Links>().Open(
        StoreDetailsLink(engine().Get<platform::SettingsStore>(), packageId));
}

}  // namespace menus
