/*
 * Reports a bone touched by the car's collector to the BoneManager above it, then destroys the
 * bone even if there is no manager.
 */
#include "levels/collect/bone.h"

#include "levels/collect/bone_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"

namespace levels {

void Bone::OnTriggerEnter(platform::Collider& other) {
    // The destroyed check stops a second contact from paying for the same bone twice.
    if (gameObject().IsDestroyed() || !other.gameObject().CompareTag(kCollectorTag)) return;
    if (auto* manager = gameObject().GetComponentInParent<BoneManager>()) {
        manager->BoneCollected(transform().position().xy(), gameObject().tag());
    }
    engine().Destroy(gameObject());
}

}  // namespace levels
