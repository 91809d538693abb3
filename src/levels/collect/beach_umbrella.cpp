/*
 * Gives the rigid body in a car contact a fixed upward impulse.
 */
#include "levels/collect/beach_umbrella.h"

#include "levels/collect/prop_contact.h"
#include "platform/physics/rigid_body.h"

namespace levels {

void BeachUmbrella::OnCollisionEnter(platform::Collision& collision) {
    if (!IsCarContact(collision) || !collision.rigidBody) return;
    // The impulse ignores mass: a wheel of mass 1 gains 10 units per second, a body of mass 8 only
    // 1.25.
    collision.rigidBody->AddImpulse({0, kBounceImpulse});
}

}  // namespace levels
