#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class PagedScrollView;
class SceneObject;
}  // namespace platform

namespace menus {

// Keeps one page of a selection screen alive at a time: the current page's content is copied in from
// its template ("Prefabs/<scene>Content/<page>Content") and the previous page's is destroyed, so a
// screen of large pictures holds one page's artwork. It also remembers the page last looked at.
class ScrollSnapController : public platform::Component {
  public:
    platform::Handle<platform::PagedScrollView> scrollSnap;
    // Authored: the starting page the theme screen opens on when nothing is remembered.
    int currPage = 0;
    int prevPage = 0;
    std::vector<platform::Handle<platform::SceneObject>> pages;
    platform::Handle<platform::SceneObject> pagination;
    std::vector<platform::Handle<platform::SceneObject>> pageContents;
    std::string sceneName;

    void Awake() override;
    void OnDestroy() override;

    void RememberPageNumber();
    void LoadResources();

  private:
    std::string_view MemoryKey() const;
    void ShowPage(int page);
    platform::Routine ReleaseAfterDestruction();

    int listener_ = 0;
};

}  // namespace menus
