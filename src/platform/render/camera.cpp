/*
 * Converts points between world, viewport and screen, and keeps the camera listed in RenderWorld
 * while it is enabled. Screen conversions go through the viewport ones, which share HalfHeightAt
 * and aspect and so undo each other.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/render/render_world.h"
#include "platform/scene/engine.h"

namespace platform {

Camera* Camera::main(Engine& engine) {
    const auto& cameras = RenderWorld::Of(engine).cameras();
    for (Camera* camera : cameras) {
        if (camera->gameObject().tag() == "MainCamera") return camera;
    }
    // Null when no camera is enabled, so callers must check.
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
    return RenderWorld::Of(engine()).screenWidth();
}
int Camera::pixelHeight() const {
    return RenderWorld::Of(engine()).screenHeight();
}

float Camera::aspect() const {
    // Cast before dividing: 1280 / 720 in whole numbers would give 1, not 1.78.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // With a 60 degree view, a plane 10 units away has a half height of 10 × tan(30°), about 5.77.
    return distance * std::tan(fieldOfView * 0.5f * kDegToRad);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = transform().position();
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * aspect();
    // Maps 0..1 to −1..1 around the eye: x = 0.75 lands half of halfWidth to the right.
    return {eye.x + (2 * viewport.x - 1) * halfWidth, eye.y + (2 * viewport.y - 1) * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float distance = world.z - eye.z;
    const float halfHeight = HalfHeightAt(distance);
    // In perspective the plane through the camera has no height; the centre is returned instead of
    // dividing by zero.
    if (halfHeight == 0) return {0.5f, 0.5f, distance};
    const float halfWidth = halfHeight * aspect();
    return {0.5f + (world.x - eye.x) / (2 * halfWidth), 0.5f + (world.y - eye.y) / (2 * halfHeight),
            distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

void Camera::OnEnable() {
    RenderWorld::Of(engine()).AddCamera(*this);
}
void Camera::OnDisable() {
    RenderWorld::Of(engine()).RemoveCamera(*this);
}

}  // namespace platform
