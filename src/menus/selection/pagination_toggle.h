#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Image;
class PagedScrollView;
class Toggle;
}  // namespace platform

namespace menus {

// One page-indicator dot: lit for the page shown, and a tap on it goes to its page.
class PaginationToggle : public platform::Component {
  public:
    std::string spriteOn, spriteOff;
    platform::Handle<platform::Toggle> thisToggle;
    platform::Handle<platform::Image> thisImage;
    int Page = 0;
    platform::Handle<platform::PagedScrollView> hss;

    void Awake() override;

    void ValueChanged(bool on);

  private:
    void Clicked();

    // The frame of the last release over the dot: a value change in that frame came from a tap,
    // any other from the scroll view lighting its dots.
    long releasedFrame_ = -1;
};

}  // namespace menus
