/*
 * Eases the camera's x towards a point ahead of the target, keeping its own height and depth.
 */
#include "minigames/race/camera/race_camera_controller.h"

#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace minigames::race {

void RaceCameraController::Awake() {
    const platform::Camera* camera = platform::Camera::main(engine());
    if (!camera) camera = GetComponent<platform::Camera>();
    if (!camera || !moveAheadWidescreen) return;
    const float aspect = camera->aspect();
    // Added once, on waking: at 16:9 the default lead becomes 2 + 1.78 = 3.78.
    if (aspect > kWidescreenAspect) moveAhead += aspect;
}

void RaceCameraController::LateUpdate() {
    if (!following || !target) return;
    const platform::Vector3 own = transform().position();
    const platform::Vector3 goal{target->transform().position().x + moveAhead, own.y, own.z};
    // At 60 frames a second each frame closes 5/60, a twelfth, of the gap.
    transform().SetPosition(platform::Lerp(own, goal, kFollowRate * engine().time().deltaTime()));
}

}  // namespace minigames::race
