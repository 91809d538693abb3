/*
 * Keeps a page dot's picture in step with its toggle and turns a tap on it into a page change.
 * Awake hooks both toggle events; the release has to be raised before the value change, in the
 * same frame, for the tap to count. The dot's sibling index is its page.
 */
#include "menus/selection/pagination_toggle.h"

#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/selectable.h"

namespace menus {

void PaginationToggle::Awake() {
    thisImage = GetComponent<platform::Image>();
    thisToggle = GetComponent<platform::Toggle>();
    Page = transform().GetSiblingIndex();
    platform::Toggle* toggle = thisToggle.get();
    if (!toggle) return;
    platform::Handle<PaginationToggle> self(this);
    toggle->onRelease.AddListener([self] {
        if (auto* dot = self.get()) dot->releasedFrame_ = dot->engine().time().frameCount();
    });
    toggle->onValueChanged.AddListener([self](bool on) {
        auto* dot = self.get();
        if (!dot) return;
        dot->ValueChanged(on);
        if (dot->releasedFrame_ == dot->engine().time().frameCount()) dot->Clicked();
    });
    if (toggle->isOn()) ValueChanged(true);
}

void PaginationToggle::ValueChanged(bool on) {
    if (auto* image = thisImage.get()) image->SetSprite(on ? spriteOn : spriteOff);
}

void PaginationToggle::Clicked() {
    // Cleared before GoToPage, so a further value change in this frame isn't taken for a second
    // tap.
    releasedFrame_ = -1;
    if (auto* view = hss.get()) view->GoToPage(Page);
}

}  // namespace menus
