#pragma once

namespace platform {
class Engine;
}

namespace core {

class SoundManager;
class SoundManagerRace;
class SoundManagerWashing;
class SoundManagerMemory;

// Each places its singleton in the scene being built, with every clip from assets/sounds/ and its
// audio sources. A second SoundManager placed later removes itself and leaves the first playing.
SoundManager& AddSoundManager(platform::Engine& engine);
SoundManagerRace& AddSoundManagerRace(platform::Engine& engine);
SoundManagerWashing& AddSoundManagerWashing(platform::Engine& engine);
SoundManagerMemory& AddSoundManagerMemory(platform::Engine& engine);

}  // namespace core
