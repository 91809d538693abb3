/*
 * A canvas registers with the UI system when enabled, fits itself to the current window, and
 * unregisters when disabled; without a UI system both hooks do nothing.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::ReferenceWidth(int screenWidth, int screenHeight) {
    // For example, 1280 by 800 pixels gives 1728 units; a window without height is taken as 16:9.
    return screenHeight > 0
               ? kReferenceHeight * static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
               : kReferenceHeight * 16 / 9;
}

void Canvas::Fit(int screenWidth, int screenHeight) {
    RectTransform& rect = RectTransform::Of(gameObject());
    const float width = ReferenceWidth(screenWidth, screenHeight);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {width, kReferenceHeight};
    const float depth = transform().localPosition().z;
    // With a central pivot, half the size puts the bottom-left corner at the origin; depth is
    // kept.
    transform().SetLocalPosition({width / 2, kReferenceHeight / 2, depth});
}

void Canvas::OnEnable() {
    if (auto* ui = engine().TryGet<UiSystem>()) {
        ui->Register(*this);
        Fit(ui->screenWidth(), ui->screenHeight());
    }
}

void Canvas::OnDisable() {
    if (auto* ui = engine().TryGet<UiSystem>()) ui->Unregister(*this);
}

}  // namespace platform
