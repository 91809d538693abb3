/*
 * Answers a hit by the car with a small random push, then makes the ball a trigger and starts the
 * routine that destroys it.
 */
#include "levels/collect/beach_ball.h"

#include "levels/collect/prop_contact.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"

namespace levels {

void BeachBall::OnCollisionEnter(platform::Collision& collision) {
    if (!IsCarContact(collision)) return;
    auto& random = engine().random();
    if (auto* body = GetComponent<platform::RigidBody>()) {
        // The push goes towards positive x and up, whichever side the car came from.
        body->AddImpulse({random.Range(0.05f, 0.1f), random.Range(0.1f, 0.2f)});
    }
    if (auto* circle = GetComponent<platform::CircleCollider>()) circle->SetTrigger(true);
    // The wait runs as a routine, so the contact callback returns at once.
    StartRoutine(DestroyLater());
}

platform::Routine BeachBall::DestroyLater() {
    co_await platform::Seconds(kLifeAfterKick);
    engine().Destroy(gameObject());
}

}  // namespace levels
