/*
 * Tests a press against a rectangle centred on where the main camera shows the object, and keeps
 * the area registered with the UI system between enabling and disabling.
 */
#include "platform/ui/press_area.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace platform {

bool PressArea::Contains(Vector2 screenPoint) const {
    const Camera* camera = Camera::main(engine());
    if (!camera) return false;
    const float height = static_cast<float>(RenderWorld::Of(engine()).screenHeight());
    const Vector3 centre = camera->WorldToScreenPoint(transform().position());
    // The camera counts pixels from the bottom; the screen from the top.
    const Vector2 offset{screenPoint.x - centre.x, screenPoint.y - (height - centre.y)};
    // Only the window's height sets the scale: at 720 pixels a unit is 2/3 of a pixel, so the
    // default 160 units reach about 53 pixels either side of the centre.
    const float pixelsPerUnit = height / Canvas::kReferenceHeight;
    return std::fabs(offset.x) <= size.x / 2 * pixelsPerUnit &&
           std::fabs(offset.y) <= size.y / 2 * pixelsPerUnit;
}

void PressArea::OnEnable() {
    if (auto* ui = engine().TryGet<UiSystem>()) ui->Register(*this);
}

void PressArea::OnDisable() {
    if (auto* ui = engine().TryGet<UiSystem>()) ui->Unregister(*this);
}

}  // namespace platform
