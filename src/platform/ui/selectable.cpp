/*
 * Turns pointer presses into events and keeps grouped toggles in step. A click on a Toggle leads
 * to SetIsOn, which has the group turn the others off; the calls end there because turning off
 * does not go back to the group.
 */
#include "platform/ui/selectable.h"

namespace platform {

void Selectable::PointerDown() {
    held_ = inside_ = true;
    if (interactable) onPress.Invoke();
}

void Selectable::PointerUp(bool over) {
    const bool wasHeld = held_;
    held_ = inside_ = false;
    if (!wasHeld || !interactable) return;
    onRelease.Invoke();
    // Checked after onRelease, whose listeners may have disabled the widget.
    if (over && isActiveAndEnabled()) Click();
}

void Toggle::Click() {
    if (isOn_ && group) return;
    SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (on) {
        if (ToggleGroup* own = group.get()) own->TurnOffAllBut(*this);
    }
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (auto* shown = graphic.get()) shown->SetEnabled(on);
}

void ToggleGroup::Add(Toggle& toggle) {
    toggle.group = this;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::TurnOffAllBut(const Toggle& kept) {
    for (const Handle<Toggle>& toggle : toggles_) {
        if (Toggle* other = toggle.get(); other && other != &kept) other->SetIsOn(false);
    }
}

}  // namespace platform
