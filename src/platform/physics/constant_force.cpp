/*
 * Applies its nonzero force and torque at each fixed step, looking the body up again whenever the
 * handle is empty.
 */
#include "platform/physics/constant_force.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {

void ConstantForce::FixedUpdate() {
    if (!body_) body_.Reset(GetComponent<RigidBody>());
    RigidBody* body = body_.get();
    if (!body) return;
    if (force.x != 0 || force.y != 0) body->AddForce(force);
    if (torque != 0) body->AddTorque(torque);
}

}  // namespace platform
