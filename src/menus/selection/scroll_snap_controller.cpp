/*
 * Remembers which page of a paged view was last shown and keeps content on the current page alone.
 * Awake restores the saved page and fills it; after that, a page change reported by the view runs
 * RememberPageNumber, which saves the new page and has LoadResources fill it and empty the old
 * one. currPage and prevPage carry the change between these steps.
 */
#include "menus/selection/scroll_snap_controller.h"

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/paged_scroll_view.h"

namespace menus {

std::string_view ScrollSnapController::MemoryKey() const {
    return sceneName == "CarSelect" ? core::keys::CurrPageNumber : core::keys::CurrThemeNumber;
}

void ScrollSnapController::Awake() {
    sceneName = engine().sceneName();
    scrollSnap = GetComponent<platform::PagedScrollView>();
    const int fallback = sceneName == "CarSelect" ? core::defaults::CurrPageNumber : currPage;
    currPage = engine().Get<platform::SettingsStore>().GetInt(MemoryKey(), fallback);
    // A stored page can lie outside the list, such as -1, or 10 when there are ten pages; it falls
    // back to the first.
    if (currPage < 0 || currPage >= static_cast<int>(pages.size())) currPage = 0;
    prevPage = currPage;
    if (auto* view = scrollSnap.get()) {
        view->SetStartingPage(currPage);
        platform::Handle<ScrollSnapController> self(this);
        listener_ = view->onPageChanged.AddListener([self](int) {
            if (auto* controller = self.get()) controller->RememberPageNumber();
        });
    }
    // ShowPage writes into pageContents by page index, so the list has to be sized first.
    pageContents.assign(pages.size(), {});
    ShowPage(currPage);
}

void ScrollSnapController::OnDestroy() {
    if (auto* view = scrollSnap.get()) view->onPageChanged.RemoveListener(listener_);
}

void ScrollSnapController::ShowPage(int page) {
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    platform::SceneObject* pageObject = pages[page].get();
    if (!pageObject) return;
    pageObject->SetActive(true);
    // The page object's name is part of the prefab path: a page named "Car1" in the scene
    // "CarSelect" would load "Prefabs/CarSelectContent/Car1Content".
    const std::string path = "Prefabs/" + sceneName + "Content/" + pageObject->name() + "Content";
    pageContents[page] = engine().Instantiate(path, &pageObject->transform(), false);
}

void ScrollSnapController::RememberPageNumber() {
    if (auto* sound = core::SoundManager::instance.get()) sound->PlaySlideSound();
    prevPage = currPage;
    if (auto* view = scrollSnap.get()) currPage = view->currentPage();
    // When the view settles on the page it already showed, going on would switch that page off and
    // destroy the content in use.
    if (currPage == prevPage) return;
    engine().Get<platform::SettingsStore>().SetInt(MemoryKey(), currPage);
    LoadResources();
}

void ScrollSnapController::LoadResources() {
    ShowPage(currPage);
    if (prevPage < 0 || prevPage >= static_cast<int>(pages.size())) return;
    if (auto* previous = pages[prevPage].get()) previous->SetActive(false);
    if (auto* content = pageContents[prevPage].get()) engine().Destroy(*content);
    pageContents[prevPage] = nullptr;
    StartRoutine(ReleaseAfterDestruction());
}

platform::Routine ScrollSnapController::ReleaseAfterDestruction() {
    // The previous page's content goes at the end of this frame; only then is its artwork unused.
    co_await platform::NextFrame();
    engine().ReleaseUnusedResources();
}

}  // namespace menus
