#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace core {

// Effects of the memory game; the newest copy is the instance.
class SoundManagerMemory : public platform::Component {
  public:
    static inline platform::Handle<SoundManagerMemory> instance;

    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipHandle comingSound, failSound, fireworkSound, flipSound, swappingSound, successSound;

    void Awake() override;

    void PlayComingSound();
    void PlayFailSound();
    void PlayFireworkSound();
    void PlayFlipSound();
    void PlaySwappingSound();
    void PlaySuccessSound();
};

}  // namespace core
