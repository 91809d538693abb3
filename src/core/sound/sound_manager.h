#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace core {

// The global sound singleton: menu music and the effects shared by menus, levels and minigames. The
// first copy stays for the whole run; a later copy (its scene loaded again) removes itself.
class SoundManager : public platform::Component {
  public:
    static inline platform::Handle<SoundManager> instance;

    platform::Handle<platform::AudioSource> backgroundMusicPlayer;
    platform::AudioClipHandle buttonSound, coinSound;
    std::vector<platform::AudioClipHandle> dogBigSound, dogPuppySound, catBabySound, catScarySound,
        catLadySound;
    platform::AudioClipHandle fallSound, jumpSound, obstacleSound, coin10Sound, slideSound, clappingSound,
        fireworksSound, baloonSound, spinWheelSound, carEnlargeSound;
    platform::Handle<platform::AudioSource> audioSource;

    void Awake() override;

    // Never restarts music that is already playing.
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    void PlayButtonSound();
    void PlayCoinSound();
    void PlayCoin10Sound();
    void PlayDogBigSound();
    void PlayDogPuppySound();
    void PlayCatBabySound();
    void PlayCatScarySound();
    void PlayCatLadySound();
    // intensity 0 to 2 scales the landing's volume; above 1 is louder than authored.
    void PlayFallSound(float intensity);
    void PlayJumpSound();
    void PlayObstacleSound();
    void PlaySlideSound();
    void PlayClappingSound();
    void PlayFireworksSound();
    void PlayBaloonSound();
    void PlaySpinWheelSound();
    void PlayCarEnlargeSound();
};

// The global singleton's button sound; nothing while no scene has made the singleton yet.
void PlayButtonSound();

}  // namespace core
