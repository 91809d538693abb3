#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
}

namespace menus {

// The more-apps page: the maker's other games as tiles on the pages of a paged scroll view, in the
// order of `banners` (shuffled on every visit from the fourth), a tap on a tile opening its store
// page, and the way back to the screen that opened it.
class MoreAppsManager : public platform::Component {
  public:
    // Authored: the tiles in their authored order; after Awake, the order shown, page by page.
    std::vector<platform::Handle<platform::SceneObject>> banners;
    // Authored: the scroll view's pages, and how many tiles each takes, left to right.
    std::vector<platform::Handle<platform::SceneObject>> pages;
    int tilesPerPage = 3;

    void Awake() override;
    void Update() override;

    void ShuffleBanners();
    void BackButtonClicked();
    void PageChanged();
    // A tile's tap: the store page of its game; no sound, the store answers.
    void OpenStorePage(const std::string& packageId);

  private:
    // Puts every tile in its page and slot by its place in `banners`.
    void PlaceBanners();
};

}  // namespace menus
