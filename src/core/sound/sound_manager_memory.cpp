#include "core/sound/sound_manager_memory.h"

#include "core/sound/one_shots.h"

namespace core {

void SoundManagerMemory::Awake() {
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
