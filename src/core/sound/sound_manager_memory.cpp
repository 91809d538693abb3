/*
 * Plays the memory game's clips, each through PlayOneShot on the one source that Awake looks up.
 */
#include "core/sound/sound_manager_memory.h"

#include "core/sound/one_shots.h"
#include "core/sound/sound_switches.h"
#include "platform/scene/engine.h"

namespace core {

// Takes over instance without a check for an earlier copy, and does not ask the engine to keep the
// object across scenes as SoundManager does.
void SoundManagerMemory::Awake() {
    ApplySoundSwitches(engine());
    instance = this;
    audioSource = GetComponent<platform::AudioSource>();
}

void SoundManagerMemory::PlayComingSound() {
    PlayOneShot(audioSource, comingSound);
}
void SoundManagerMemory::PlayFailSound() {
    PlayOneShot(audioSource, failSound);
}
void SoundManagerMemory::PlayFireworkSound() {
    PlayOneShot(audioSource, fireworkSound);
}
void SoundManagerMemory::PlayFlipSound() {
    PlayOneShot(audioSource, flipSound);
}
void SoundManagerMemory::PlaySwappingSound() {
    PlayOneShot(audioSource, swappingSound);
}
void SoundManagerMemory::PlaySuccessSound() {
    PlayOneShot(audioSource, successSound);
}

}  // namespace core
