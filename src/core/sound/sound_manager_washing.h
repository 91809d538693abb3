#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace core {

// Effects of the car wash, and the working tool's loop on a second source; the newest copy is the
// instance. Lists are indexed by tool number 0 to 6.
class SoundManagerWashing : public platform::Component {
  public:
    static inline platform::Handle<SoundManagerWashing> instance;

    platform::Handle<platform::AudioSource> audioSource;
    platform::Handle<platform::AudioSource> backgroundMusicPlayer;
    platform::AudioClipHandle coinSound, toolAppearSound, toolDisappearSound, finishSound, bubbleAppearSound;
    std::vector<platform::AudioClipHandle> startSounds, endSounds, loopSounds;
    std::vector<platform::AudioClipHandle> shineSounds;

    void Awake() override;

    void PlayCoinSound();
    void PlayToolAppearSound();
    void PlayToolDisappearSound();
    void PlayFinishSound();
    void PlayShineSound();
    void PlayBubbleAppearSound();
    void PlayStartSound(int toolID);
    void PlayEndSound(int toolID);
    // Starts the tool's loop unless a loop is already running, which keeps its clip.
    void PlayLoopSound(int toolID);
    void StopLoopSound();
};

}  // namespace core
