/*
 * Plays the race and run effects through one audio source that Awake finds. Each play method hands
 * that source and a clip, or a list of clips, to the shared one-shot helpers, which also deal with
 * a missing source or clip. Overlapping calls therefore need no state here.
 */
#include "core/sound/sound_manager_race.h"

#include "core/sound/one_shots.h"
#include "core/sound/sound_switches.h"
#include "platform/scene/engine.h"

namespace core {

void SoundManagerRace::Awake() {
    ApplySoundSwitches(engine());
    instance = this;
    // Until this runs the handle is empty and the play methods do nothing. The source must sit on
    // this same object, where the builder puts it.
    audioSource = GetComponent<platform::AudioSource>();
}

void SoundManagerRace::PlayGetReadySound() {
    PlayOneShot(audioSource, getReadySound);
}
void SoundManagerRace::PlayThreeSound() {
    PlayOneShot(audioSource, threeSound);
}
void SoundManagerRace::PlayTwoSound() {
    PlayOneShot(audioSource, twoSound);
}
void SoundManagerRace::PlayOneSound() {
    PlayOneShot(audioSource, oneSound);
}
void SoundManagerRace::PlayGoSound() {
    PlayOneShot(audioSource, goSound);
}
void SoundManagerRace::PlayObstacleSound() {
    PlayRandom(audioSource, obstacleSounds);
}
void SoundManagerRace::PlayStarsSound() {
    PlayOneShot(audioSource, starsSound);
}
void SoundManagerRace::PlayMudSound() {
    PlayOneShot(audioSource, mudSound);
}
void SoundManagerRace::PlayTurboSound() {
    PlayOneShot(audioSource, turboSound);
}
void SoundManagerRace::PlayAccelerateSound() {
    PlayOneShot(audioSource, accelerateSound);
}
void SoundManagerRace::PlaySlowDownSound() {
    PlayOneShot(audioSource, slowDownSound);
}
void SoundManagerRace::PlayLaneChangeSound() {
    PlayOneShot(audioSource, langeChangeSound);
}
void SoundManagerRace::PlayLaneBlockedSound() {
    PlayOneShot(audioSource, laneBlockedSound);
}
// `index` counts from 0, unlike the file numbers: 0 plays race_star_1.
void SoundManagerRace::PlayStarSound(int index) {
    PlayAt(audioSource, starSounds, index);
}
void SoundManagerRace::PlayFireworkSound() {
    PlayOneShot(audioSource, fireworkSound);
}
void SoundManagerRace::PlayPlaceSound(int place) {
    // Place 3 plays index 2; place 0 becomes -1, and the range check is left to PlayAt.
    PlayAt(audioSource, placeSounds, place - 1);
}

}  // namespace core
