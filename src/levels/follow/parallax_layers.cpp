/*
 * Drifts scenery layers against the car's velocity, scaled by the frame time so that the pace does
 * not depend on the frame rate. Each layer looks up the car's body once in Start and stands still
 * without it.
 */
#include "levels/follow/parallax_layers.h"

#include "platform/scene/engine.h"

namespace levels {
namespace {

platform::RigidBody* FindCarBody(platform::Engine& engine) {
    platform::SceneObject* car = engine.FindWithTag("Player");
    return car ? car->GetComponent<platform::RigidBody>() : nullptr;
}

}  // namespace

void BackgroundFrontFollow::Start() { playerRigidBody = FindCarBody(engine()); }

void BackgroundFrontFollow::LateUpdate() {
    if (!playerRigidBody) return;
    const float dt = engine().time().deltaTime();
    const platform::Vector2 v = playerRigidBody->velocity();
    // A car at 10 units per second moves the layer left by 0.7 units per second.
    transform().Translate({-0.07f * v.x * dt, 0, 0});
    transform().Translate({0, -0.07f * 0.5f * v.y * dt, 0});
}

void ScrollBackground::Start() { target = FindCarBody(engine()); }

void ScrollBackground::LateUpdate() {
    if (!target) return;
    targetVelocity = target->velocity().x;
    transform().Translate({-speed * targetVelocity * engine().time().deltaTime(), 0, 0});
}

}  // namespace levels
