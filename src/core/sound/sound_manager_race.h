#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace core {

// Effects of the race and run minigames; the newest copy is the instance.
class SoundManagerRace : public platform::Component {
  public:
    static inline platform::Handle<SoundManagerRace> instance;

    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipHandle getReadySound, oneSound, twoSound, threeSound, goSound, mudSound;
    std::vector<platform::AudioClipHandle> obstacleSounds;
    platform::AudioClipHandle starsSound, turboSound, slowDownSound, accelerateSound, langeChangeSound;
    // The run's answer to a lane change that cannot be made.
    platform::AudioClipHandle laneBlockedSound;
    std::vector<platform::AudioClipHandle> starSounds;
    platform::AudioClipHandle fireworkSound;
    // The race's finish, one per place from the first: a big cheer, then two warm "well done"s.
    std::vector<platform::AudioClipHandle> placeSounds;

    void Awake() override;

    void PlayGetReadySound();
    void PlayThreeSound();
    void PlayTwoSound();
    void PlayOneSound();
    void PlayGoSound();
    void PlayObstacleSound();
    void PlayStarsSound();
    void PlayMudSound();
    void PlayTurboSound();
    void PlayAccelerateSound();
    void PlaySlowDownSound();
    void PlayLaneChangeSound();
    void PlayLaneBlockedSound();
    void PlayStarSound(int index);
    void PlayFireworkSound();
    // `place` 1 to 3; any other plays nothing.
    void PlayPlaceSound(int place);
};

}  // namespace core
