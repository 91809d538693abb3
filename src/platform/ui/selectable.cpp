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
    if (over && isActiveAndEnabled()) Click();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (auto* shown = graphic.get()) shown->SetEnabled(on);
}

}  // namespace platform
