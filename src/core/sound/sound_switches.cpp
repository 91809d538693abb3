/*
 * Keeps the music and effects switches in the settings store as 1 or 0 and mirrors them, inverted,
 * as the mute state of two audio groups. Setters write both places; ApplySoundSwitches copies from
 * store to audio.
 */
#include "core/sound/sound_switches.h"

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace core {

bool IsMusicOn(const platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(keys::MusicOn, defaults::MusicOn) != 0;
}

bool AreSoundEffectsOn(const platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(keys::SoundEffectsOn, defaults::SoundEffectsOn) != 0;
}

// The group is unmuted before the music is asked to play. With no SoundManager yet, only the store
// and the mute state change.
void SetMusicOn(platform::Engine& engine, bool on) {
    engine.Get<platform::SettingsStore>().SetInt(keys::MusicOn, on ? 1 : 0);
    platform::Audio::Of(engine).SetMuted(platform::AudioGroup::Music, !on);
    if (!on) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayBackgroundMusic();
}

void SetSoundEffectsOn(platform::Engine& engine, bool on) {
    engine.Get<platform::SettingsStore>().SetInt(keys::SoundEffectsOn, on ? 1 : 0);
    platform::Audio::Of(engine).SetMuted(platform::AudioGroup::Effects, !on);
}

// Reads the store afresh and only sets mute states, so repeated calls do no harm; it starts no
// music.
void ApplySoundSwitches(platform::Engine& engine) {
    platform::Audio& audio = platform::Audio::Of(engine);
    audio.SetMuted(platform::AudioGroup::Music, !IsMusicOn(engine));
    audio.SetMuted(platform::AudioGroup::Effects, !AreSoundEffectsOn(engine));
}

}  // namespace core
