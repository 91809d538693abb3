/*
 * Passes a wheel sensor's contacts with ground on to the car: entering unlocks its rotation,
 * staying sets isGrounded and leaving clears it. Nothing happens while the car handle is empty.
 */
#include "levels/car/grounded_checker.h"

#include "levels/car/car_controller_new.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace levels {

namespace {
bool IsGround(const platform::Collider& other) {
    return other.gameObject().CompareTag(GroundedChecker::kGroundTag);
}
}  // namespace

void GroundedChecker::OnTriggerEnter(platform::Collider& other) {
    if (carController && IsGround(other)) carController->UnlockRotation();
}

void GroundedChecker::OnTriggerStay(platform::Collider& other) {
    if (carController && IsGround(other)) carController->isGrounded = true;
}

// Both wheels' sensors write the same flag, so one wheel lifting clears it until the other's next
// stay event sets it again.
void GroundedChecker::OnTriggerExit(platform::Collider& other) {
    if (carController && IsGround(other)) carController->isGrounded = false;
}

}  // namespace levels
