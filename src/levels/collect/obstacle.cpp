/*
 * Thuds on the first car contact; the flag is set even without a sound manager, so later contacts
 * do nothing.
 */
#include "levels/collect/obstacle.h"

#include "core/sound/sound_manager.h"
#include "levels/collect/prop_contact.h"

namespace levels {

void Obstacle::OnCollisionEnter(platform::Collision& collision) {
    if (hit || !IsCarContact(collision)) return;
    hit = true;
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayObstacleSound();
}

}  // namespace levels
