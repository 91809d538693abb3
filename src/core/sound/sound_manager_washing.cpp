/*
 * Plays one-shot effects on one source and a tool's loop on a second, so the loop can be stopped
 * without cutting off an effect. A tool number selects the entry in the start, end and loop lists.
 */
#include "core/sound/sound_manager_washing.h"

#include "core/sound/one_shots.h"
#include "core/sound/sound_switches.h"
#include "platform/scene/engine.h"

namespace core {

void SoundManagerWashing::Awake() {
    ApplySoundSwitches(engine());
    instance = this;
    audioSource = GetComponent<platform::AudioSource>();
}

void SoundManagerWashing::PlayCoinSound() {
    PlayOneShot(audioSource, coinSound);
}
void SoundManagerWashing::PlayToolAppearSound() {
    PlayOneShot(audioSource, toolAppearSound);
}
void SoundManagerWashing::PlayToolDisappearSound() {
    PlayOneShot(audioSource, toolDisappearSound);
}
void SoundManagerWashing::PlayFinishSound() {
    PlayOneShot(audioSource, finishSound);
}
void SoundManagerWashing::PlayShineSound() {
    PlayRandom(audioSource, shineSounds);
}
void SoundManagerWashing::PlayBubbleAppearSound() {
    PlayOneShot(audioSource, bubbleAppearSound);
}
void SoundManagerWashing::PlayStartSound(int toolID) {
    PlayAt(audioSource, startSounds, toolID);
}
void SoundManagerWashing::PlayEndSound(int toolID) {
    PlayAt(audioSource, endSounds, toolID);
}

// Changing from one tool's loop to another takes StopLoopSound first, since a running loop makes
// this return early. Numbers outside the list are ignored: with seven loops, -1 and 7 do nothing.
void SoundManagerWashing::PlayLoopSound(int toolID) {
    if (!backgroundMusicPlayer || backgroundMusicPlayer->isPlaying()) return;
    if (toolID < 0 || toolID >= static_cast<int>(loopSounds.size())) return;
    backgroundMusicPlayer->clip = loopSounds[toolID];
    backgroundMusicPlayer->Play();
}

void SoundManagerWashing::StopLoopSound() {
    if (backgroundMusicPlayer) backgroundMusicPlayer->Stop();
}

}  // namespace core
