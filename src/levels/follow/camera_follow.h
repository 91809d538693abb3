#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace levels {

// Follows the car with a look-ahead to the right and pulls back as it speeds up, within limits
// chosen once from the screen's shape. Runs after every frame's updates.
class CameraFollow : public platform::Component {
public:
    platform::Handle<platform::SceneObject> target;  // the car body
    float cameraSpeed = 4;                           // rate of the distance easing, per second
    float moveAhead = 10;                            // units to the right, before zoomFacor
    float zoomFacor = 0.6f;
    float minZoom = 16;                              // nearest distance, before zoomFacor
    float targetSpeed = 0;
    platform::Handle<platform::RigidBody> targetBody;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace levels
