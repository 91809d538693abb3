/*
 * Eases the camera toward a point ahead of the car, at a distance taken from the car's speed;
 * Start finds the car and settles the limits that LateUpdate then works with.
 */
#include "levels/follow/camera_follow.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace levels {

using platform::Vector3;

void CameraFollow::Start() {
    platform::SceneObject* car = engine().FindWithTag("Player");
    if (!car) return;
    target = car;
    targetBody = car->GetComponent<platform::RigidBody>();
    const Vector3 carPosition = car->transform().position();
    transform().SetPosition({carPosition.x, carPosition.y - 4, -(minZoom * zoomFacor)});

    const platform::Camera* camera = platform::Camera::main(engine());
    if (!camera) return;
    const float aspect = camera->aspect();
    platform::log::Writef("Camera: the screen's aspect ratio is {}", aspect);
    // Squarer screens (tablets) get a shorter look-ahead and a farther nearest distance.
    if (static_cast<double>(aspect) < 1.4) {
        moveAhead = 8;
        zoomFacor = 0.6f;
        minZoom = 20;
    }
}

void CameraFollow::LateUpdate() {
    if (!target || !targetBody) return;
    const float dt = engine().time().deltaTime();
    const float speed = targetBody->velocity().Length();
    // Depths are negative, so min keeps the nearest distance and max below the farthest: with the
    // default fields, speed 5 gives -9.6, 12 gives -12 and 25 gives -18.
    targetSpeed = std::min(-speed, -(minZoom * zoomFacor));
    const float depthGoal = std::max(-30 * zoomFacor, std::min(-(zoomFacor * minZoom), targetSpeed));

    const Vector3 current = transform().position();
    const float z = platform::Lerp(current.z, depthGoal, dt * cameraSpeed);
    const Vector3 carPosition = target->transform().position();
    const Vector3 goal{carPosition.x + moveAhead * zoomFacor, carPosition.y, z};
    // The goal's z is already an eased step, so this second easing makes the distance change more
    // slowly than x and y.
    transform().SetPosition(platform::Lerp(current, goal, dt * 10));
}

}  // namespace levels
