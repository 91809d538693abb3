/*
 * Makes an object in the world work as a button. While enabled it is registered with the UiSystem,
 * which can then give it the gamepad's focus and asks ScreenBox where it appears through the main
 * camera. Its own press and release events, hooked up in Awake, go through PassOn to the object's
 * other enabled components.
 */
#include "platform/ui/world_button.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace platform {

void WorldButton::Awake() {
    // The listeners hold a handle and test it, so an event that comes after the button is gone
    // does nothing.
    const Handle<WorldButton> self(this);
    onPress.AddListener([self] {
        if (self) self->PassOn(true);
    });
    onRelease.AddListener([self] {
        if (self) self->PassOn(false);
    });
}

void WorldButton::OnEnable() {
    if (auto* ui = engine().TryGet<UiSystem>()) ui->Register(*this);
}

void WorldButton::OnDisable() {
    Selectable::OnDisable();
    if (auto* ui = engine().TryGet<UiSystem>()) ui->Unregister(*this);
}

bool WorldButton::ScreenBox(Vector2& topLeft, Vector2& bottomRight) const {
    const Camera* camera = Camera::main(engine());
    // Without a main camera both corners are left unset, so the result must be checked before they
    // are used.
    if (!camera) return false;
    const float height = static_cast<float>(RenderWorld::Of(engine()).screenHeight());
    // Starts inside out, so that the first corner replaces both extremes.
    topLeft = {1e9f, 1e9f};
    bottomRight = {-1e9f, -1e9f};
    for (const Vector2 corner :
         {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{-0.5f, 0.5f}, Vector2{0.5f, 0.5f}}) {
        // All four corners are projected because a turned button's extremes may lie at any of
        // them.
        const Vector3 world = transform().TransformPoint({corner.x * size.x, corner.y * size.y, 0});
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The camera counts pixels from the bottom; the screen from the top.
        const Vector2 point{screen.x, height - screen.y};
        topLeft = {std::min(topLeft.x, point.x), std::min(topLeft.y, point.y)};
        bottomRight = {std::max(bottomRight.x, point.x), std::max(bottomRight.y, point.y)};
    }
    return true;
}

void WorldButton::PassOn(bool down) {
    // By index: a component may add others to the object as it answers.
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Skipping itself keeps the button from answering its own event again.
        if (&component == this || !component.isActiveAndEnabled()) continue;
        if (down) {
            component.OnPointerDown();
        } else {
            component.OnPointerUp();
        }
    }
}

}  // namespace platform
