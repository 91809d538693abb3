/*
 * Plays the shared clips through one audio source and the background music through a second one.
 * Awake has to run first, because it publishes the instance that callers go through and looks up
 * audioSource. Effects with a single clip go through PlayOneShot, the animal voices through
 * PlayRandom with a list.
 */
#include "core/sound/sound_manager.h"

#include "core/sound/one_shots.h"
#include "core/sound/sound_switches.h"
#include "platform/scene/engine.h"

namespace core {

// A later copy returns before it touches instance, so callers keep reaching the first one. The
// stored switches are applied even by a copy that is about to go.
void SoundManager::Awake() {
    ApplySoundSwitches(engine());
    if (instance && instance.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    instance = this;
    audioSource = GetComponent<platform::AudioSource>();
    engine().KeepAcrossScenes(gameObject());
}

// SetMusicOn calls this each time the music is switched on, even if it was on before; the
// isPlaying check leaves a running track where it is.
void SoundManager::PlayBackgroundMusic() {
    if (backgroundMusicPlayer && !backgroundMusicPlayer->isPlaying()) backgroundMusicPlayer->Play();
}

void SoundManager::StopBackgroundMusic() {
    if (backgroundMusicPlayer) backgroundMusicPlayer->Stop();
}

void SoundManager::PlayButtonSound() {
    PlayOneShot(audioSource, buttonSound);
}
void SoundManager::PlayCoinSound() {
    PlayOneShot(audioSource, coinSound);
}
void SoundManager::PlayCoin10Sound() {
    PlayOneShot(audioSource, coin10Sound);
}
void SoundManager::PlayDogBigSound() {
    PlayRandom(audioSource, dogBigSound);
}
void SoundManager::PlayDogPuppySound() {
    PlayRandom(audioSource, dogPuppySound);
}
void SoundManager::PlayCatBabySound() {
    PlayRandom(audioSource, catBabySound);
}
void SoundManager::PlayCatScarySound() {
    PlayRandom(audioSource, catScarySound);
}
void SoundManager::PlayCatLadySound() {
    PlayRandom(audioSource, catLadySound);
}
// CarControllerNew passes 2 * min(1, speed / 50): a landing at 10 units per second arrives as 0.4,
// one at 50 or more as 2.
void SoundManager::PlayFallSound(float intensity) {
    PlayOneShot(audioSource, fallSound, intensity);
}
void SoundManager::PlayJumpSound() {
    PlayOneShot(audioSource, jumpSound);
}
void SoundManager::PlayObstacleSound() {
    PlayOneShot(audioSource, obstacleSound);
}
void SoundManager::PlaySlideSound() {
    PlayOneShot(audioSource, slideSound);
}
void SoundManager::PlayClappingSound() {
    PlayOneShot(audioSource, clappingSound);
}
void SoundManager::PlayFireworksSound() {
    PlayOneShot(audioSource, fireworksSound);
}
void SoundManager::PlayBaloonSound() {
    PlayOneShot(audioSource, baloonSound);
}
void SoundManager::PlaySpinWheelSound() {
    PlayOneShot(audioSource, spinWheelSound);
}
void SoundManager::PlayCarEnlargeSound() {
    PlayOneShot(audioSource, carEnlargeSound);
}

void PlayButtonSound() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayButtonSound();
}

}  // namespace core
