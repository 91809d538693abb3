#pragma once

namespace platform {
class Engine;
}

namespace core {

// The parents' two switches, one for the music and one for the sound effects, both on until a parent
// turns them off. They are kept in the settings store and carried out by the engine's audio groups,
// so every sound singleton, and every source a car or a minigame plays by itself, follows them from
// its next sound on.
bool IsMusicOn(const platform::Engine& engine);
bool AreSoundEffectsOn(const platform::Engine& engine);

// Stores the switch and applies it at once: the menu music stops, or starts again when it was
// switched back on.
void SetMusicOn(platform::Engine& engine, bool on);
void SetSoundEffectsOn(platform::Engine& engine, bool on);

// Gives the engine's audio the stored switches; each sound singleton calls it when it wakes, so a run
// started on any scene honours them before its first sound.
void ApplySoundSwitches(platform::Engine& engine);

}  // namespace core
